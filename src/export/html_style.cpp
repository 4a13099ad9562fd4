#include "export/html_pages.h"

namespace scoralis {

// Plain, readable on a phone (a score card's class table turns into labelled blocks, the other
// tables scroll sideways inside their box if they must), and a print form without the links
// back, whose headings stay with what follows them.
const char* const kStyleSheet = R"css(:root { color-scheme: light; }
* { box-sizing: border-box; }
body { margin: 0; font-family: system-ui, -apple-system, "Segoe UI", Roboto, Arial, sans-serif;
       color: #1b1b1b; background: #fafaf7; line-height: 1.4; }
header { background: #1f4e8c; color: #fff; padding: 0.6rem 1rem; }
header .contest { margin: 0 0 0.3rem; font-weight: 600; }
header .contest span + span::before { content: " \00b7  "; }
header nav a { color: #fff; margin-right: 1rem; }
main { max-width: 64rem; margin: 0 auto; padding: 0.5rem 1rem 2rem; }
h1 { font-size: 1.5rem; margin: 1rem 0 0.5rem; }
h2 { font-size: 1.2rem; margin: 1.5rem 0 0.4rem; }
a { color: #1f4e8c; }
.scroll { overflow-x: auto; -webkit-overflow-scrolling: touch; }
table { border-collapse: collapse; margin: 0.3rem 0 1rem; background: #fff; }
th, td { padding: 0.25rem 0.6rem; border-bottom: 1px solid #ddd; text-align: left;
         vertical-align: top; }
th { background: #eef2f7; }
td.num, th.num { text-align: right; font-variant-numeric: tabular-nums; }
ul.members { margin: 0; padding: 0; list-style: none; }
.counts { font-weight: 600; }
.vacant, .note, .coach { color: #666; }
.coach { font-size: 0.85em; }
dl.facts { display: grid; grid-template-columns: max-content 1fr; gap: 0.2rem 1rem; }
dl.facts dt { font-weight: 600; }
dl.facts dd { margin: 0; }
ul.links { columns: 16rem; padding-left: 1.2rem; }
svg.chart { width: 100%; max-width: 30rem; height: auto; display: block; background: #fff; }
.word { white-space: nowrap; }
nav.jump ul { list-style: none; margin: 0.5rem 0; padding: 0; display: flex; flex-wrap: wrap;
              gap: 0.3rem 1.2rem; }
footer { text-align: center; color: #666; font-size: 0.85rem; padding: 1rem; }
@media (max-width: 40rem) {
  main { padding: 0.3rem 0.5rem 1rem; }
  th, td { padding: 0.2rem 0.25rem; font-size: 0.9rem; }
  td a { overflow-wrap: anywhere; }
  h1 { font-size: 1.25rem; }
  table.stack, table.stack tbody, table.stack tr, table.stack td { display: block; }
  table.stack thead { position: absolute; width: 1px; height: 1px; overflow: hidden;
                      clip: rect(0 0 0 0); }
  table.stack { width: 100%; }
  table.stack tr { border-bottom: 1px solid #ccc; padding: 0.3rem 0; }
  table.stack td { display: grid; grid-template-columns: 8rem 1fr; border: none;
                   text-align: left; padding: 0.1rem 0.35rem; }
  table.stack td::before { content: attr(data-label); font-weight: 600; }
}
@media print {
  body { background: #fff; color: #000; }
  header { background: none; color: #000; border-bottom: 1px solid #000; }
  nav, footer { display: none; }
  a { color: #000; text-decoration: none; }
  .scroll { overflow: visible; }
  table { page-break-inside: auto; }
  tr, svg.chart, .keep { page-break-inside: avoid; break-inside: avoid; }
  h1, h2 { page-break-after: avoid; break-after: avoid; }
  th { background: #eee; }
}
)css";

}  // namespace scoralis
