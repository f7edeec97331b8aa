#!/usr/bin/env python3
"""idl_names.py OUTPUT IDL WIDL_COMMAND...

Lists every name that the IDL declares, spelled as the IDL spells it, after widl's own preprocessor:
the library's name, then a line for each type, and after a type one line for each method that it declares
itself, property accessors included, in declaration order: the type's name, the method's name, then its
parameters' names.
"""
import re
import subprocess
import sys
from pathlib import Path

LITERAL_OR_COMMENT = re.compile(r'"(?:[^"\\\n]|\\.)*"|//[^\n]*|/\*.*?\*/', re.S)
LINE_MARKER = re.compile(r"^#[^\n]*", re.M)
ATTRIBUTES = re.compile(r"\[[^\[\]]*\]")
LIBRARY = re.compile(r"\blibrary\s+(\w+)\s*\{")
# The bodies of these hold no braces; a declaration without a body names nothing new.
TYPE = re.compile(r"\b(interface|dispinterface|coclass)\s+(\w+)[^{};]*\{([^{}]*)\}")
SECTION = re.compile(r"\b(properties|methods)\s*:")
METHOD = re.compile(r"\s*\w+\s+(\w+)\s*\((.*)\)\s*", re.S)
WORD = re.compile(r"\w+")


def parameters(text):
    """The names of a parameter list, split at the commas outside parentheses."""
    names, depth, start = [], 0, 0
    for at, character in enumerate(text + ","):
        depth += {"(": 1, ")": -1}.get(character, 0)
        if character == "," and depth == 0:
            words = WORD.findall(text[start:at])
            if words and words != ["void"]:
                names.append(words[-1])
            start = at + 1
    return names


def members(kind, body, where):
    if kind == "coclass":
        return
    for declaration in SECTION.sub("", body).split(";"):
        if not declaration.strip():
            continue
        method = METHOD.fullmatch(declaration)
        if not method:
            sys.exit(f"{where}: error: cannot read the declaration {' '.join(declaration.split())!r}")
        yield [method[1], *parameters(method[2])]


def lines(source, where):
    source = ATTRIBUTES.sub(" ", LINE_MARKER.sub("", LITERAL_OR_COMMENT.sub(" ", source)))
    library = LIBRARY.search(source)
    if not library:
        sys.exit(f"{where}: error: no library")
    yield library[1]
    for kind, name, body in TYPE.findall(source):
        yield name
        for names in members(kind, body, f"{where}: {name}"):
            yield f"{name} {' '.join(names)}"


if __name__ == "__main__":
    output, idl, *widl = sys.argv[1:]
    source = subprocess.run([*widl, "-E", idl], check=True, capture_output=True, text=True).stdout
    Path(output).write_text("".join(f"{line}\n" for line in lines(source, idl)), encoding="utf-8")
