#!/usr/bin/env python3
"""Rewrites content JSON files in the house layout: one symbol field per line, one shape or
placement per line. Usage: scripts/format-content.py content/*.json"""
import json
import sys


def one_line(value):
    return json.dumps(value, ensure_ascii=False)


def symbol_text(body, indent):
    pad = " " * indent
    lines = []
    for key, value in body.items():
        if isinstance(value, list) and value and all(isinstance(v, dict) for v in value):
            items = ",\n".join(f"{pad}  {one_line(v)}" for v in value)
            lines.append(f'{pad}"{key}": [\n{items}\n{pad}]')
        else:
            lines.append(f'{pad}"{key}": {one_line(value)}')
    return ",\n".join(lines)


def file_text(data):
    symbols = data["symbols"]
    parts = [f'    "{name}": {{\n{symbol_text(body, 6)}\n    }}' for name, body in symbols.items()]
    return '{\n  "symbols": {\n' + ",\n".join(parts) + "\n  }\n}\n"


for path in sys.argv[1:]:
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    with open(path, "w", encoding="utf-8") as f:
        f.write(file_text(data))
