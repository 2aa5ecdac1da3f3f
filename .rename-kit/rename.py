#!/usr/bin/env python3
"""Renames C++ identifiers by a map, outside string literals and #include paths.

  rename.py MAP.tsv ROOT [paths...]   (paths relative to ROOT; default src app tests fuzz bench)

MAP lines (tab or runs of blanks separate the fields; '#' starts a comment line):
  old  new  [option ...]
options:
  qual=a,b      only where the identifier follows `a.`, `a->` or `a::` (a or b)
  member        only where it follows `.` or `->`
  unqualified   only where it follows none of `.`, `->`, `::`
  notafter=::   not where it follows `::` (an enumerator of another type, say)
  files=g1,g2   only in files matching a glob (repo-relative); `!g` excludes
  nocomment     never inside comments
Several lines may share an old name: the first one whose conditions hold wins.
In comments only rules without qual/member/notafter apply, and only when the
name has a single rule.
  @include old.h new.h   rewrites the last path component of #include lines.
The new text may hold dots (`punch.inBox`): member paths are plain text.
"""
import fnmatch
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cpptok import tokenize  # noqa: E402

EXTS = ('.h', '.hpp', '.cpp', '.cxx', '.cc')


class Rule:
    def __init__(self, old, new, opts):
        self.old, self.new = old, new
        self.qual = None
        self.member = False
        self.unqualified = False
        self.notafter = None
        self.files = []
        self.nocomment = False
        for o in opts:
            if o.startswith('qual='):
                self.qual = set(o[5:].split(','))
            elif o == 'member':
                self.member = True
            elif o == 'unqualified':
                self.unqualified = True
            elif o.startswith('notafter='):
                self.notafter = o[9:]
            elif o.startswith('files='):
                self.files = o[6:].split(',')
            elif o == 'nocomment':
                self.nocomment = True
            else:
                raise SystemExit(f'unknown option {o!r} for {old}')

    def file_ok(self, path):
        pos = [g for g in self.files if not g.startswith('!')]
        neg = [g[1:] for g in self.files if g.startswith('!')]
        if any(fnmatch.fnmatch(path, g) for g in neg):
            return False
        return not pos or any(fnmatch.fnmatch(path, g) for g in pos)

    def contextual(self):
        return (self.qual is not None or self.member or self.unqualified or
                self.notafter is not None)


def load_map(path):
    rules, includes = {}, []
    for n, line in enumerate(open(path, encoding='utf-8'), 1):
        line = line.strip()
        if not line or line.startswith('#'):
            continue
        f = line.split()
        if f[0] == '@include':
            includes.append((f[1], f[2]))
            continue
        if len(f) < 2:
            raise SystemExit(f'{path}:{n}: need old and new')
        rules.setdefault(f[0], []).append(Rule(f[0], f[1], f[2:]))
    return rules, includes


def prev_code(toks, i):
    """Index of the previous token that is not blank or a comment, or -1."""
    i -= 1
    while i >= 0 and toks[i][0] in ('ws', 'comment'):
        i -= 1
    return i


def separator_before(toks, i):
    """('.', '->' or '::', qualifier identifier or None), or (None, None)."""
    j = prev_code(toks, i)
    if j < 0 or toks[j][0] != 'punct':
        return None, None
    c = toks[j][1]
    if c == '.':
        sep, k = '.', j
    elif c == '>' and j > 0 and toks[j - 1] == ('punct', '-'):
        sep, k = '->', j - 1
    elif c == ':' and j > 0 and toks[j - 1] == ('punct', ':'):
        sep, k = '::', j - 1
    else:
        return None, None
    q = prev_code(toks, k)
    qual = toks[q][1] if q >= 0 and toks[q][0] == 'id' else None
    return sep, qual


def pick(rules, toks, i, path):
    sep, qual = separator_before(toks, i)
    for r in rules:
        if not r.file_ok(path):
            continue
        if r.qual is not None and not (sep and qual in r.qual):
            continue
        if r.member and sep not in ('.', '->'):
            continue
        if r.unqualified and sep is not None:
            continue
        if r.notafter is not None and sep == r.notafter:
            continue
        return r
    return None


_WORD = re.compile(r'[A-Za-z_][A-Za-z0-9_]*')


def rename_comment(text, rules, path):
    def sub(m):
        rs = rules.get(m.group(0))
        if not rs or len(rs) != 1:
            return m.group(0)
        r = rs[0]
        if r.nocomment or r.contextual() or not r.file_ok(path):
            return m.group(0)
        return r.new
    return _WORD.sub(sub, text)


def rename_source(src, rules, includes, path):
    toks = tokenize(src)
    out = []
    changed = 0
    for i, (kind, text) in enumerate(toks):
        new = text
        if kind == 'id' and text in rules:
            r = pick(rules[text], toks, i, path)
            if r:
                new = r.new
        elif kind == 'comment':
            new = rename_comment(text, rules, path)
        elif kind == 'pp_include':
            for old, rep in includes:
                new = re.sub(r'(["</])' + re.escape(old) + r'([">])', r'\g<1>' + rep + r'\g<2>', new)
        if new != text:
            changed += 1
        out.append(new)
    return ''.join(out), changed


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    rules, includes = load_map(argv[1])
    root = argv[2]
    paths = argv[3:] or ['src', 'app', 'tests', 'fuzz', 'bench']
    files = []
    for p in paths:
        full = os.path.join(root, p)
        if os.path.isfile(full):
            files.append(p)
            continue
        for d, _, names in os.walk(full):
            for nm in names:
                if nm.endswith(EXTS):
                    files.append(os.path.relpath(os.path.join(d, nm), root))
    total = 0
    for rel in sorted(files):
        full = os.path.join(root, rel)
        src = open(full, encoding='utf-8').read()
        new, n = rename_source(src, rules, includes, rel)
        if new != src:
            open(full, 'w', encoding='utf-8').write(new)
            print(f'{rel}: {n}')
            total += n
    print(f'{total} replacements')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
