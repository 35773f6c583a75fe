#!/usr/bin/env python3
"""Resident memory of one /proc/PID/smaps dump by mapping (each file, the heap; anonymous
memory split into thread stacks, per-thread malloc arenas and the rest), beside a second dump.
  smaps-table.py <program.smaps> [<reference.smaps>]   (SMAPS_DIR of bench/app/run.sh keeps them)"""
import sys, re, collections
def parse(path):
    out = collections.OrderedDict()
    cur = None
    for line in open(path):
        m = re.match(r'^([0-9a-f]+)-([0-9a-f]+) (\S+) \S+ \S+ \S+\s*(.*)$', line)
        if m:
            name = m.group(4).strip() or '[anon]'
            perms = m.group(3)
            start = int(m.group(1),16)
            size = (int(m.group(2),16)-start)//1024
            if name == '[anon]':
                if size in (8192, 8188):
                    name = '[anon: thread stacks 8M]'
                elif start % (64<<20) == 0 and perms.startswith('rw'):
                    name = '[anon: malloc arenas]'
                elif perms.startswith('---'):
                    name = '[anon: guard/reserved]'
                else:
                    name = '[anon: other]'
            if name.startswith('/'):
                name = name.split('/')[-1]
            cur = out.setdefault(name, collections.Counter())
            cur['Size'] += size
            continue
        k, _, v = line.partition(':')
        if k in ('Rss','Pss','Private_Dirty','Private_Clean','Shared_Clean','Anonymous','Swap'):
            cur[k] += int(v.split()[0])
    return out
a = parse(sys.argv[1])
b = parse(sys.argv[2]) if len(sys.argv) > 2 else {}
names = sorted(set(a)|set(b), key=lambda n: -(a.get(n,{}).get('Rss',0)))
ta = sum(v['Rss'] for v in a.values()); tb = sum(v['Rss'] for v in b.values()) if b else 0
print(f"{'mapping':40s} {'app Rss':>8s} {'app Priv':>8s} {'bare Rss':>8s}")
for n in names:
    ra = a.get(n,{}); rb = b.get(n,{}) if b else {}
    if ra.get('Rss',0) < 100 and rb.get('Rss',0) < 100: continue
    print(f"{n[:40]:40s} {ra.get('Rss',0):8d} {ra.get('Private_Dirty',0)+ra.get('Private_Clean',0):8d} {rb.get('Rss',0):8d}")
print(f"{'TOTAL':40s} {ta:8d} {'':8s} {tb:8d}")
