// Typesets the formula pictures of the laboratories into SVG files that Qt Svg 6.4 renders.
//
//   node typeset.mjs            every <lab>.formulas file of this folder
//   node typeset.mjs links      only labs/links
//   node typeset.mjs --check    compare instead of write; exit 1 when a file is out of date
//
// A <lab>.formulas file holds one formula a line: its name, a tab, its TeX. Blank lines and
// lines starting with # are skipped. Each formula becomes labs/<lab>/formulas/<name>.svg;
// SVG files of that folder that no line names any more are removed.

import { createRequire } from 'node:module';
import { readFileSync, writeFileSync, readdirSync, mkdirSync, existsSync, unlinkSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const require = createRequire(import.meta.url);
const { mathjax } = require('mathjax-full/js/mathjax.js');
const { TeX } = require('mathjax-full/js/input/tex.js');
const { SVG } = require('mathjax-full/js/output/svg.js');
const { liteAdaptor } = require('mathjax-full/js/adaptors/liteAdaptor.js');
const { RegisterHTMLHandler } = require('mathjax-full/js/handlers/html.js');
require('mathjax-full/js/input/tex/ams/AmsConfiguration.js');

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..', '..');

const adaptor = liteAdaptor();
RegisterHTMLHandler(adaptor);
const doc = mathjax.document('', {
  InputJax: new TeX({ packages: ['base', 'ams'] }),
  // Glyph outlines inline as paths: no <defs>/<use> indirection for Qt Svg to resolve.
  OutputJax: new SVG({ fontCache: 'none' }),
});

// Parses a <lab>.formulas file into [name, tex] pairs, rejecting duplicate or odd names.
function readSources(file) {
  const entries = [];
  const seen = new Set();
  readFileSync(file, 'utf8').split('\n').forEach((raw, index) => {
    const line = raw.replace(/\r$/, '');
    if (line.trim() === '' || line.startsWith('#')) return;
    const tab = line.indexOf('\t');
    const where = `${file}:${index + 1}`;
    if (tab < 0) throw new Error(`${where}: expected name<TAB>TeX`);
    const name = line.slice(0, tab).trim();
    const tex = line.slice(tab + 1).trim();
    if (!/^[a-z0-9_]+$/.test(name)) throw new Error(`${where}: name "${name}" is not [a-z0-9_]+`);
    if (seen.has(name)) throw new Error(`${where}: "${name}" given twice`);
    if (tex === '') throw new Error(`${where}: empty formula`);
    seen.add(name);
    entries.push([name, tex]);
  });
  return entries;
}

// One formula as a stand-alone SVG document that Qt Svg 6.4 draws as MathJax means it.
function typeset(name, tex) {
  const node = doc.convert(tex, { display: true });
  if (adaptor.innerHTML(node).includes('data-mjx-error')) {
    throw new Error(`${name}: TeX error in ${tex}`);
  }
  let svg = adaptor.innerHTML(node);
  const viewBox = /viewBox="([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+)"/.exec(svg);
  if (!viewBox) throw new Error(`${name}: no viewBox`);
  const [, , , w, h] = viewBox;
  svg = svg
    // Qt Svg knows no currentColor: ink is black, the program recolours it when it must.
    .replaceAll('currentColor', '#000000')
    // Sizes in ex mean nothing to Qt Svg; give the viewBox size (thousandths of an em) instead.
    .replace(/ width="[-\d.]+ex"/, ` width="${w}"`)
    .replace(/ height="[-\d.]+ex"/, ` height="${h}"`)
    .replace(/ style="vertical-align:[^"]*"/, '')
    .replace(/ role="img"/, '')
    .replace(/ focusable="false"/, '')
    .replace(/ xmlns:xlink="[^"]*"/, '');
  // Constructs Qt Svg 6.4 cannot draw: fail here rather than render wrongly in a program.
  for (const bad of ['<use', '<svg', '<foreignObject', 'currentColor', '<image']) {
    const count = svg.split(bad).length - 1;
    if (count > (bad === '<svg' ? 1 : 0)) throw new Error(`${name}: output has ${bad} (${tex})`);
  }
  return `<?xml version="1.0" encoding="UTF-8"?>\n<!-- ${tex.replaceAll('--', '- -')} -->\n${svg}\n`;
}

function processLab(lab, check) {
  const sources = join(here, `${lab}.formulas`);
  const labDir = join(root, 'labs', lab);
  if (!existsSync(labDir)) throw new Error(`no folder labs/${lab} for ${lab}.formulas`);
  const outDir = join(labDir, 'formulas');
  // Typeset everything first, so that a TeX error leaves the folder as it was.
  const outputs = readSources(sources).map(([name, tex]) => [`${name}.svg`, typeset(name, tex)]);
  const wanted = new Set(outputs.map(([file]) => file));
  let stale = 0;
  if (!check) mkdirSync(outDir, { recursive: true });
  for (const [file, text] of outputs) {
    const path = join(outDir, file);
    if (existsSync(path) && readFileSync(path, 'utf8') === text) continue;
    stale++;
    if (!check) writeFileSync(path, text);
    console.log(`${check ? 'out of date' : 'wrote'}: labs/${lab}/formulas/${file}`);
  }
  for (const file of existsSync(outDir) ? readdirSync(outDir) : []) {
    if (!file.endsWith('.svg') || wanted.has(file)) continue;
    stale++;
    if (!check) unlinkSync(join(outDir, file));
    console.log(`${check ? 'not in the sources' : 'removed'}: labs/${lab}/formulas/${file}`);
  }
  return stale;
}

const args = process.argv.slice(2);
const check = args.includes('--check');
let labs = args.filter((a) => a !== '--check');
if (labs.length === 0) {
  labs = readdirSync(here).filter((f) => f.endsWith('.formulas')).map((f) => f.replace(/\.formulas$/, ''));
}
let stale = 0;
for (const lab of labs) stale += processLab(lab, check);
if (check && stale > 0) process.exit(1);
