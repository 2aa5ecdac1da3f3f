"""A small C++ tokenizer good enough for renaming identifiers.

Splits source into (kind, text) pieces whose concatenation is the input:
kinds: 'id', 'num', 'str' (string/char/raw literal incl. prefix), 'comment',
'pp_include' (a whole #include line), 'ws', 'punct'.
"""
import re

_ID_START = re.compile(r'[A-Za-z_]')
_ID = re.compile(r'[A-Za-z_][A-Za-z0-9_]*')
_NUM = re.compile(r"\.?[0-9](?:[eEpP][+-]|'[0-9A-Za-z_]|[0-9A-Za-z_.])*")
_WS = re.compile(r'\s+')
_INCLUDE = re.compile(r'#\s*include\b[^\n]*')
_STR_PREFIX = re.compile(r'(?:u8|u|U|L)?R?"|(?:u8|u|U|L)?\'')


def tokenize(src):
    out = []
    i = 0
    n = len(src)
    line_start = True  # only whitespace since the last newline
    while i < n:
        c = src[i]
        if c in ' \t\r\n\f\v':
            m = _WS.match(src, i)
            text = m.group(0)
            out.append(('ws', text))
            if '\n' in text:
                line_start = True
            i = m.end()
            continue
        if c == '#' and line_start:
            m = _INCLUDE.match(src, i)
            if m:
                out.append(('pp_include', m.group(0)))
                i = m.end()
                continue
        line_start = False
        if src.startswith('//', i):
            j = src.find('\n', i)
            j = n if j < 0 else j
            # a line comment continued with a backslash
            while j > 0 and j < n and src[j - 1] == '\\':
                k = src.find('\n', j + 1)
                j = n if k < 0 else k
            out.append(('comment', src[i:j]))
            i = j
            continue
        if src.startswith('/*', i):
            j = src.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append(('comment', src[i:j]))
            i = j
            continue
        m = _STR_PREFIX.match(src, i)
        if m and (m.start() == i):
            pre = m.group(0)
            # only a literal when the prefix is not the tail of a longer identifier
            if i == 0 or not (src[i - 1].isalnum() or src[i - 1] == '_'):
                j = _literal_end(src, i, pre)
                if j is not None:
                    out.append(('str', src[i:j]))
                    i = j
                    continue
        if _ID_START.match(c):
            m = _ID.match(src, i)
            out.append(('id', m.group(0)))
            i = m.end()
            continue
        if c.isdigit() or (c == '.' and i + 1 < n and src[i + 1].isdigit()):
            m = _NUM.match(src, i)
            out.append(('num', m.group(0)))
            i = m.end()
            continue
        out.append(('punct', c))
        i += 1
    assert ''.join(t for _, t in out) == src
    return out


def _literal_end(src, i, pre):
    n = len(src)
    if pre.endswith('R"'):
        j = i + len(pre)
        k = src.find('(', j)
        if k < 0:
            return None
        delim = ')' + src[j:k] + '"'
        e = src.find(delim, k + 1)
        return n if e < 0 else e + len(delim)
    quote = pre[-1]
    j = i + len(pre)
    while j < n:
        ch = src[j]
        if ch == '\\':
            j += 2
            continue
        if ch == quote:
            return j + 1
        if ch == '\n':
            return j  # unterminated: stop at the line end
        j += 1
    return n
