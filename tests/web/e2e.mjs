#!/usr/bin/env node
// The web build in headless Chromium on a phone-sized touch screen: serves the built site on
// 127.0.0.1, walks the app from the splash to a saved picture and checks that a second start
// offline finds the picked photo. Exits 77 (skipped) when there is no Chromium.
//
//   node tests/web/e2e.mjs [--site build/web] [--out build/web-test]
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '../..');
const skipped = 77;

const { values } = parseArgs({
  options: {
    site: { type: 'string', default: path.join(repo, 'build/web') },
    out: { type: 'string', default: path.join(repo, 'build/web-test') },
    sample: { type: 'string', default: path.join(repo, 'assets/sample-gallery/ladybird-on-a-grass-stalk.jpg') },
  },
});

function fail(message) {
  console.error(`web e2e: FAILED: ${message}`);
  process.exit(1);
}

let chromiumModule;
try {
  chromiumModule = await import('./lib/chromium.mjs');
} catch (error) {
  fail(`puppeteer-core is not installed (${error.code ?? error.message}); run tools/install-deps or npm ci in tests/web`);
}
const chromium = chromiumModule.findChromium();
if (!chromium) {
  console.log('web e2e: skipped: no chromium on PATH and no PHOTOPLAY_CHROMIUM');
  process.exit(skipped);
}
const siteRoot = path.resolve(values.site);
for (const file of ['index.html', 'photoplay.js', 'photoplay.wasm', 'photoplay.data']) {
  if (!existsSync(path.join(siteRoot, file))) fail(`${siteRoot} has no ${file}; build it with tools/build-web`);
}

const { walk } = await import('./lib/walk.mjs');
const started = Date.now();
try {
  const result = await walk({ chromium, siteRoot, out: path.resolve(values.out), sample: path.resolve(values.sample) });
  for (const visit of result.visits) {
    console.log(`${visit.label}: first frame after ${Math.round(visit.firstFrameMs)} ms, walk ${visit.seconds.toFixed(1)} s${visit.renderer ? `; ${visit.renderer}` : ''}`);
    for (const step of visit.steps) console.log(`  ${step.name}: ${step.seconds.toFixed(1)} s${step.note ? ` - ${step.note}` : ''}`);
  }
  console.log('screenshots:');
  for (const file of result.screenshots) console.log(`  ${file}`);
  console.log(`web e2e: passed in ${((Date.now() - started) / 1000).toFixed(1)} s`);
} catch (error) {
  fail(error.message);
}
