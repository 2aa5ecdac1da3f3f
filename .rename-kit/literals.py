"""Lists the string literals (adjacent ones joined) of the C++ sources at a
commit, to compare two commits: literals.py <repo> <commit> [paths...]"""
import collections, subprocess, sys, os, ast
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cpptok import tokenize

def lits(src):
    out = []
    cur = None
    for k, t in tokenize(src):
        if k in ('ws', 'comment'):
            continue
        if k == 'str' and t.startswith('"'):
            body = t[1:-1]
            cur = body if cur is None else cur + body
            continue
        if cur is not None:
            out.append(cur)
            cur = None
    if cur is not None:
        out.append(cur)
    return out

repo, commit = sys.argv[1], sys.argv[2]
paths = sys.argv[3:] or ['src', 'app']
files = subprocess.run(['git', '-C', repo, 'ls-tree', '-r', '--name-only', commit, *paths],
                       capture_output=True, text=True).stdout.split()
c = collections.Counter()
for f in files:
    if f.endswith(('.h', '.cpp')):
        src = subprocess.run(['git', '-C', repo, 'show', f'{commit}:{f}'], capture_output=True,
                             text=True).stdout
        c.update(lits(src))
for s, n in sorted(c.items()):
    print(n, s)
