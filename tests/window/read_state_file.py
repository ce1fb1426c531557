#!/usr/bin/env python3
"""Prints fields of a calculator state file as JSON: the lines that hold
text (by number), the window's place (twips), topLine, scrollColumn, the
caret and the selection."""
import json
import struct
import sys


def main(path):
    data = open(path, 'rb').read()
    at = 0

    def text():
        nonlocal at
        (length,) = struct.unpack_from('<H', data, at)
        value = data[at + 2:at + 2 + length].decode('gbk', errors='replace')
        at += 2 + length
        return value

    def numbers(form):
        nonlocal at
        values = struct.unpack_from('<' + form, data, at)
        at += struct.calcsize('<' + form)
        return values

    lines = [text() for _ in range(1000)]
    numbers('5h')
    text()  # font name
    numbers('6h')
    for _ in range(201):
        text()  # formulas
    place = numbers('4f')
    text()  # key sound
    numbers('h')
    fields = numbers('8i')
    names = ['scrollColumn', 'topLine', 'caretColumn', 'caretLine',
             'selStartColumn', 'selStartLine', 'selEndColumn', 'selEndLine']
    result = dict(zip(names, fields))
    result.update(zip(['windowLeft', 'windowTop', 'windowHeight', 'windowWidth'], place))
    result['lines'] = {str(n + 1): line for n, line in enumerate(lines) if line}
    print(json.dumps(result, ensure_ascii=False))


if __name__ == '__main__':
    main(sys.argv[1])
