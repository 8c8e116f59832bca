// Real touch input through the DevTools protocol: taps, one-finger drags and two-finger
// pinches, in CSS pixels of the page. Moves are spread over time so that the app sees
// them over several frames, as from a finger.
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const moveInterval = 16;

export class Fingers {
  #client;

  constructor(client) {
    this.#client = client;
  }

  static async attach(page) {
    return new Fingers(await page.createCDPSession());
  }

  #send(type, points) {
    return this.#client.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: points.map(({ x, y }, id) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }

  // Each path is a list of points from start to end, all of the same length.
  async #trace(paths, durationMs) {
    const steps = paths[0].length - 1;
    await this.#send('touchStart', paths.map((p) => p[0]));
    for (let i = 1; i <= steps; i++) {
      await sleep(durationMs / Math.max(steps, 1));
      await this.#send('touchMove', paths.map((p) => p[i]));
    }
    await sleep(moveInterval);
    await this.#send('touchEnd', []);
  }

  async tap({ x, y }) {
    await this.#send('touchStart', [{ x, y }]);
    await sleep(80);
    await this.#send('touchEnd', []);
  }

  async drag(from, to, durationMs = 300) {
    await this.#trace([line(from, to, stepsFor(durationMs))], durationMs);
  }

  // Two fingers on a horizontal line through centre, their gap going from fromGap to toGap.
  async pinch(centre, fromGap, toGap, durationMs = 500) {
    const steps = stepsFor(durationMs);
    const finger = (side) =>
      line(
        { x: centre.x + (side * fromGap) / 2, y: centre.y },
        { x: centre.x + (side * toGap) / 2, y: centre.y },
        steps,
      );
    await this.#trace([finger(-1), finger(1)], durationMs);
  }
}

function stepsFor(durationMs) {
  return Math.max(2, Math.round(durationMs / moveInterval));
}

function line(from, to, steps) {
  return Array.from({ length: steps + 1 }, (_, i) => ({
    x: from.x + ((to.x - from.x) * i) / steps,
    y: from.y + ((to.y - from.y) * i) / steps,
  }));
}
