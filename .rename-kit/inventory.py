import sys, collections, pathlib
sys.path.insert(0, str(pathlib.Path(__file__).parent))
from cpptok import tokenize
counts = collections.Counter()
files = collections.defaultdict(set)
for f in sys.argv[1:]:
    for k, t in tokenize(open(f, encoding='utf-8').read()):
        if k == 'id':
            counts[t] += 1
            files[t].add(f)
for t, c in sorted(counts.items()):
    print(f"{t}\t{c}\t{' '.join(sorted(files[t]))[:150]}")
