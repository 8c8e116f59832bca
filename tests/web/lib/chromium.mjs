// Finds the system Chromium and starts it headless with a phone's screen and touch.
import { accessSync, constants } from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const candidates = ['chromium', 'chromium-browser'];

function isExecutable(file) {
  try {
    accessSync(file, constants.X_OK);
    return true;
  } catch {
    return false;
  }
}

// PHOTOPLAY_CHROMIUM names the browser when it is not Debian's chromium on PATH.
export function findChromium(env = process.env) {
  if (env.PHOTOPLAY_CHROMIUM) return isExecutable(env.PHOTOPLAY_CHROMIUM) ? env.PHOTOPLAY_CHROMIUM : null;
  for (const dir of (env.PATH ?? '').split(path.delimiter).filter(Boolean)) {
    for (const name of candidates) {
      const file = path.join(dir, name);
      if (isExecutable(file)) return file;
    }
  }
  return null;
}

// A phone's pixel ratio too, so that CSS pixels and the canvas's own pixels differ as they do there.
export const phone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };

// puppeteer adds --headless=new itself; the rest keeps the browser off the network and
// gives it WebGL without a GPU.
export function chromiumArgs() {
  const args = [
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-quic',
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    `--window-size=${phone.width},${phone.height}`,
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return args;
}

export function launchChromium(executablePath, userDataDir) {
  return puppeteer.launch({
    executablePath,
    headless: true,
    userDataDir,
    args: chromiumArgs(),
    defaultViewport: phone,
  });
}
