// Typesets the formula pictures of the laboratories into SVG files that Qt Svg 6.4 renders.
//
//   node typeset.mjs            every <lab>.formulas file of this folder
//   node typeset.mjs links      only labs/links
//   node typeset.mjs --check    compare instead of write; exit 1 when a file is out of date
//
// A <lab>.formulas file holds one formula a line: its name, a tab, its TeX. Blank lines and
// lines starting with # are skipped. Each formula becomes labs/<lab>/formulas/<name>.svg;
// SVG files of that folder that no line names any more are removed.
//
// Russian words are not typeset: \ru{вых} leaves a blank as wide as the word is in the serif
// face the programs draw it in, marked in the SVG (an element id="ruN" data-word="вых" whose box
// stands on the word's baseline and is one em of its type high), and the program draws the word
// there with its painter (forms::paintFormula).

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
require('mathjax-full/js/input/tex/boldsymbol/BoldsymbolConfiguration.js');
require('mathjax-full/js/input/tex/html/HtmlConfiguration.js');

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..', '..');

const adaptor = liteAdaptor();
RegisterHTMLHandler(adaptor);
const doc = mathjax.document('', {
  // html for \cssId, which marks the blanks of Russian words.
  InputJax: new TeX({ packages: ['base', 'ams', 'boldsymbol', 'html'] }),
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

// Advance widths, in thousandths of an em, of the Russian letters in the serif face the programs
// draw formulas' words in (Liberation Serif narrowed to 95 %, as forms::font gives Times New Roman).
const kRussianWidths = Object.fromEntries(
  ('а422 б483 в449 г390 д483 е422 ё422 ж656 з375 и508 й508 к462 л474 м601 н508 о475 п508 р475 ' +
   'с422 т415 у475 ф616 х475 ц508 ч478 ш732 щ732 ъ491 ы638 ь433 э408 ю710 я437 А686 Б546 В634 ' +
   'Г549 Д648 Е580 Ё580 Ж851 З476 И686 Й686 К634 Л644 М845 Н686 О686 П686 Р528 С634 Т580 У673 ' +
   'Ф751 Х686 Ц686 Ч617 Ш958 Щ958 Ъ671 Ы828 Ь546 Э627 Ю976 Я634')
    .split(' ')
    .map((e) => [e[0], Number(e.slice(1))]));
kRussianWidths[' '] = 238;
// Height and depth, in ems, that a word takes in the formula's layout: x-height letters unless
// it has capitals or tall letters, and a descender when one of its letters has one.
const kTallLetters = /[бйё]|[А-ЯЁ]/;
const kDescenders = /[друфцщДЦЩ]/;

// Replaces every \ru{word} by a marked blank the word's size; returns the TeX and the words.
function markRussianWords(name, tex) {
  const words = [];
  const marked = tex.replace(/\\ru\{([^{}]*)\}/g, (_, word) => {
    let width = 0;
    for (const letter of word) {
      if (!(letter in kRussianWidths)) throw new Error(`${name}: \\ru{${word}} has "${letter}", not a Russian letter`);
      width += kRussianWidths[letter];
    }
    const height = kTallLetters.test(word) ? 0.69 : 0.46;
    const depth = kDescenders.test(word) ? 0.24 : 0.02;  // round letters dip below the line
    words.push(word);
    // The marked box (smashed, so that it does not count in the layout) is one em high on the
    // baseline; a strut of the word's own height and depth takes its place in the layout.
    return `\\cssId{ru${words.length}}{\\smash{\\rule{${width / 1000}em}{1em}}}` +
      `\\vphantom{\\rule[-${depth}em]{0em}{${(height + depth).toFixed(2)}em}}`;
  });
  return [marked, words];
}

// One formula as a stand-alone SVG document that Qt Svg 6.4 draws as MathJax means it.
function typeset(name, source) {
  const [tex, words] = markRussianWords(name, source);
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
    .replace(/ xmlns:xlink="[^"]*"/, '')
    // The rules of an array take their width from MathJax's style sheet, which the file lacks.
    .replaceAll('<line data-line=', '<line stroke-width="70" data-line=');
  // A Russian word's blank: named by the word, and without ink of its own.
  words.forEach((word, index) => {
    const id = ` id="ru${index + 1}"`;
    const at = svg.indexOf(id);
    const rect = svg.indexOf('<rect fill="black"', at);
    if (at < 0 || rect < 0) throw new Error(`${name}: lost the blank of \\ru{${word}}`);
    svg = svg.slice(0, at) + `${id} data-word="${word}"` + svg.slice(at + id.length, rect) +
      '<rect fill="none" stroke="none"' + svg.slice(rect + '<rect fill="black"'.length);
  });
  // Constructs Qt Svg 6.4 cannot draw: fail here rather than render wrongly in a program.
  for (const bad of ['<use', '<svg', '<foreignObject', 'currentColor', '<image']) {
    const count = svg.split(bad).length - 1;
    if (count > (bad === '<svg' ? 1 : 0)) throw new Error(`${name}: output has ${bad} (${tex})`);
  }
  return `<?xml version="1.0" encoding="UTF-8"?>\n<!-- ${source.replaceAll('--', '- -')} -->\n${svg}\n`;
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
