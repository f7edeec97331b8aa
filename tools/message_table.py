#!/usr/bin/env python3
"""message_table.py OUTPUT [HEADER...]

Makes a message-table resource from the KW_ERROR and KW_ERROR_TITLE lines of the headers.
"""
import ast
import re
import struct
import sys
from pathlib import Path

LITERAL = r'"(?:[^"\\\n]|\\.)*"'
LITERAL_OR_COMMENT = re.compile(rf"({LITERAL})|//[^\n]*|/\*.*?\*/", re.S)
USE = re.compile(r"^[ \t]*KW_ERROR(_TITLE)?\s*\(", re.M)
ARGUMENTS = re.compile(rf"\s*(?:\w+\s*,\s*)?(0[xX][0-9a-fA-F]+)[uUlL]*\s*,\s*((?:{LITERAL}\s*)+)\)")
UNICODE_ENTRY = 1
BLOCK = struct.Struct("<III")
ENTRY_HEADER = struct.Struct("<HH")


def without_comments(source):
    return LITERAL_OR_COMMENT.sub(lambda found: found[1] or "\n" * found[0].count("\n"), source)


def messages_of(header):
    source = without_comments(Path(header).read_text(encoding="utf-8"))
    for use in USE.finditer(source):
        line = source.count("\n", 0, use.start()) + 1
        place = f"{header}:{line}"
        arguments = ARGUMENTS.match(source, use.end())
        if not arguments:
            sys.exit(f"{place}: error: expected a hexadecimal code and a literal text")
        yield place, int(arguments[1], 16), ast.literal_eval(f"({arguments[2]})")


def collect(headers):
    places, texts = {}, {}
    for header in headers:
        for place, code, text in messages_of(header):
            if code in places:
                sys.exit(f"{place}: error: 0x{code:08X} already has a text at {places[code]}")
            places[code], texts[code] = place, text
    return texts


def entry(text):
    data = (text + "\r\n\0").encode("utf-16-le")
    data += bytes(-len(data) % 4)
    return ENTRY_HEADER.pack(ENTRY_HEADER.size + len(data), UNICODE_ENTRY) + data


def table(texts):
    """A MESSAGE_RESOURCE_DATA with one block for each code."""
    blocks, entries = struct.pack("<I", len(texts)), b""
    first_entry = len(blocks) + BLOCK.size * len(texts)
    for code in sorted(texts):
        blocks += BLOCK.pack(code, code, first_entry + len(entries))
        entries += entry(texts[code])
    return blocks + entries


if __name__ == "__main__":
    Path(sys.argv[1]).write_bytes(table(collect(sys.argv[2:])))
