#!/usr/bin/env bash
# Step 1's hand edits after rename.py map.tsv: the comments that name old
# enumerators or variables in prose. Run from the repo root.
set -euo pipefail
sed -i 's/8 for repfont 1/8 for reportFont 1/; s/empty when repfont is/empty when reportFont is/' src/documents/report_layout.h
sed -i 's|// B1: addition outside 0..60; B2: deduction outside -60..0.|// The addition outside 0..60, the deduction outside -60..0.|; s|(also the stored breakadd/breakdeduct)|(also the stored break amount)|' src/engine/break_rows.h
sed -i 's|// Clock formats (clockfrmat) and rounding modes (Totrnd).|// Clock formats and rounding modes, as the settings store them.|' src/engine/hour_math.h
sed -i 's|refused. W2 is the|refused. NoAmPm is the|; s|clockfrmat 12 is the|clockFormat 12 is the|; s|are no punch (W1)|are no punch (NotValid)|' src/engine/punch_entry.h
sed -i 's|decimal refusals D2 and D3 come|decimal refusals NotDecimalTime and PointOnly come|' src/form/form_punch.cpp
sed -i 's|// Totrnd, the caption|// roundingText, the caption|' tests/form/password_colours_test.cpp
sed -i 's/BM_RecalcTotalFullCard/BM_TotalHoursFullCard/; s/BM_CalcElapsed/BM_WriteElapsed/; s/`CalcElapsed`, `RecalcTotal`/`writeElapsed`, `totalHours`/' docs/PERFORMANCE.md
sed -i 's/`Form1`/`MainForm`/g' docs/FUZZING.md
