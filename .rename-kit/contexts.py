import sys, os, collections
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cpptok import tokenize
from rename import separator_before
names = sys.argv[1].split(',')
seen = collections.Counter()
for f in sys.argv[2:]:
    toks = tokenize(open(f, encoding='utf-8').read())
    for i, (k, t) in enumerate(toks):
        if k == 'id' and t in names:
            sep, q = separator_before(toks, i)
            seen[(t, f, sep, q)] += 1
for (t, f, s, q), c in sorted(seen.items(), key=lambda x: (x[0][0], x[0][1], str(x[0][2]), str(x[0][3]))):
    print(t, f, s, q, c)
