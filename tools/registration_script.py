#!/usr/bin/env python3
"""registration_script.py OUTPUT TEMPLATE [IDL...]

Fills the template's @CLASSES@ line with one call for each coclass of the IDL files.
"""
import re
import sys
from pathlib import Path

LITERAL_OR_COMMENT = re.compile(r'"(?:[^"\\\n]|\\.)*"|//[^\n]*|/\*.*?\*/', re.S)
COCLASS = re.compile(r"\[([^\[\]]*)\]\s*coclass\s+(\w+)")
UUID = re.compile(r"uuid\(\s*([-0-9a-fA-F]{36})\s*\)")


def calls(idl):
    source = LITERAL_OR_COMMENT.sub("", Path(idl).read_text(encoding="utf-8"))
    for attributes, name in COCLASS.findall(source):
        uuid = UUID.search(attributes)
        if not uuid:
            sys.exit(f"{idl}: error: coclass {name} needs an unquoted uuid")
        if "noncreatable" not in attributes:
            yield f'AddClass "{name}", "{{{uuid[1].upper()}}}"'


if __name__ == "__main__":
    output, template, *idl_files = sys.argv[1:]
    classes = "\n".join(sorted(call for idl in idl_files for call in calls(idl)))
    script = Path(template).read_text(encoding="ascii").replace("@CLASSES@", classes)
    Path(output).write_bytes(script.replace("\n", "\r\n").encode("ascii"))
