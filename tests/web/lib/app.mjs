// The app's page seen through its test hooks: objects located by name, its log lines on the
// console, and every page error or "[error]" line turned into a failure.
import path from 'node:path';
import { Fingers } from './touch.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const pollInterval = 100;

export const defaultTimeoutMs = 20000;

export function parseRect(text) {
  if (!text) return null;
  const numbers = text.trim().split(/\s+/).map(Number);
  if (numbers.length !== 4 || numbers.some((n) => !Number.isFinite(n))) {
    throw new Error(`photoplay_locate answered "${text}", not "x y w h"`);
  }
  const [x, y, w, h] = numbers;
  return { x, y, w, h };
}

export const centreOf = (rect) => ({ x: rect.x + rect.w / 2, y: rect.y + rect.h / 2 });

// A point at fractions (fx, fy) of a rectangle.
export const pointIn = (rect, fx, fy) => ({ x: rect.x + rect.w * fx, y: rect.y + rect.h * fy });

export class AppPage {
  page;
  logs = [];
  faults = [];
  #fingers;
  #origin;
  #screenshots;

  constructor(page, fingers, origin, screenshots) {
    this.page = page;
    this.#fingers = fingers;
    this.#origin = origin;
    this.#screenshots = screenshots;
    page.on('console', (message) => {
      const text = message.text();
      this.logs.push(text);
      if (text.startsWith('[error]')) this.faults.push(`console: ${text}`);
    });
    page.on('pageerror', (error) => this.faults.push(`page error: ${error.message ?? error}`));
    page.on('response', (response) => {
      if (response.url().startsWith(origin) && response.status() >= 400) {
        this.faults.push(`HTTP ${response.status()} for ${response.url()}`);
      }
    });
  }

  static async open(page, origin, screenshots) {
    return new AppPage(page, await Fingers.attach(page), origin, screenshots);
  }

  throwOnFault() {
    if (this.faults.length) throw new Error(this.faults.join('\n'));
  }

  mark() {
    return this.logs.length;
  }

  async until(what, probe, timeoutMs = defaultTimeoutMs) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      this.throwOnFault();
      const found = await probe();
      if (found) return found;
      if (Date.now() > deadline) throw new Error(`${what} within ${timeoutMs / 1000} s; ${await this.whereabouts()}`);
      await sleep(pollInterval);
    }
  }

  async whereabouts() {
    const scene = await this.activeScene().catch((error) => `(unknown: ${error.message})`);
    const recent = this.logs.slice(-8).map((line) => `    ${line}`).join('\n');
    return `active scene: ${scene}; last console lines:\n${recent}`;
  }

  // The first console line from index `from` on that contains text.
  async waitForLog(text, from = 0, timeoutMs = defaultTimeoutMs) {
    return this.until(`no console line with "${text}"`, async () =>
      this.logs.slice(from).find((line) => line.includes(text)), timeoutMs);
  }

  async waitForFirstFrame(timeoutMs) {
    await this.until('no window.photoplayReady', () => this.page.evaluate(() => !!window.photoplayReady), timeoutMs);
    // Polled rather than awaited, so that a page that stops before its first frame fails at once.
    await this.page.evaluate(() => {
      window.photoplayReady.then(() => (window.photoplayTestReadyAt = performance.now()));
    });
    const readyAt = await this.until('no first frame', () => this.page.evaluate(() => window.photoplayTestReadyAt), timeoutMs);
    await this.waitForLog('[info] first frame', 0, timeoutMs);
    return readyAt;
  }

  activeScene() {
    return this.page.evaluate(() => Module.ccall('photoplay_active_scene', 'string', [], []));
  }

  // The object's rectangle in page coordinates, or null when no such object is active.
  async locate(name) {
    const { answer, left, top } = await this.page.evaluate((objectName) => {
      const canvas = Module.canvas ?? document.querySelector('canvas');
      const box = canvas.getBoundingClientRect();
      const text = Module.ccall('photoplay_locate', 'string', ['string'], [objectName]);
      return { answer: text, left: box.left, top: box.top };
    }, name);
    const rect = parseRect(answer);
    return rect && { ...rect, x: rect.x + left, y: rect.y + top };
  }

  // Waits until the object is active and has kept its place for one poll, so that a sliding
  // or fading control is touched where it comes to rest.
  async waitForObject(name, timeoutMs = defaultTimeoutMs) {
    let last = null;
    return this.until(`no active object "${name}"`, async () => {
      const rect = await this.locate(name);
      const settled = rect && last && ['x', 'y', 'w', 'h'].every((k) => Math.abs(rect[k] - last[k]) < 0.5);
      last = rect;
      return settled ? rect : null;
    }, timeoutMs);
  }

  async waitForInactive(name, timeoutMs = defaultTimeoutMs) {
    await this.until(`"${name}" still active`, async () => !(await this.locate(name)), timeoutMs);
  }

  async expectInactive(name) {
    const rect = await this.locate(name);
    if (rect) throw new Error(`"${name}" is active at ${JSON.stringify(rect)}, expected not; ${await this.whereabouts()}`);
  }

  async tap(name) {
    const rect = await this.waitForObject(name);
    await this.#fingers.tap(centreOf(rect));
    return rect;
  }

  async drag(from, to, durationMs) {
    await this.#fingers.drag(from, to, durationMs);
  }

  async pinch(centre, fromGap, toGap, durationMs) {
    await this.#fingers.pinch(centre, fromGap, toGap, durationMs);
  }

  async screenshot(name) {
    const file = path.join(this.#screenshots, `${name}.png`);
    await this.page.screenshot({ path: file });
    return file;
  }
}
