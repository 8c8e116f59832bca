// The walk through the app on a phone-sized page: a new user's road from the splash to a
// saved picture, then a second start of the browser on the same profile, with the server
// stopped, that runs from the service worker's copy and finds the picked photo among the
// recent ones.
import { mkdir, readdir, readFile, rm } from 'node:fs/promises';
import path from 'node:path';
import { AppPage, centreOf, pointIn } from './app.mjs';
import { launchChromium } from './chromium.mjs';
import { serveStatic } from './server.mjs';

const firstFrameTimeoutMs = 90000;

async function expectTitle(app, title, from) {
  await app.waitForLog(`title: ${title}`, from);
}

// A download lands in folder under its suggested name; resolves with that name.
async function allowDownloads(browser, folder) {
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
  const names = new Map();
  const done = [];
  session.on('Browser.downloadWillBegin', (event) => names.set(event.guid, event.suggestedFilename));
  session.on('Browser.downloadProgress', (event) => {
    if (event.state === 'completed') done.push(names.get(event.guid));
  });
  return done;
}

const imageSignatures = [
  ['PNG', [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]],
  ['JPEG', [0xff, 0xd8, 0xff]],
];

function imageKind(bytes) {
  const match = imageSignatures.find(([, magic]) => magic.every((b, i) => bytes[i] === b));
  return match?.[0] ?? null;
}

function firstVisitSteps(sample, downloads, downloadFolder) {
  return [
    ['splash', async (app) => {
      await app.screenshot('01-splash');
    }],
    ['start', async (app) => {
      await app.waitForObject('HandleStart', 30000);
      await app.screenshot('02-start');
      await app.tap('HandleStart');
    }],
    ['skip', async (app) => {
      await app.tap('skipButton');
      await app.waitForObject('HandleSelectPhoto');
      await app.expectInactive('recentPhotos');
      await app.screenshot('03-landing');
    }],
    ['the about panel with its credits', async (app) => {
      await app.tap('aboutButton');
      await app.waitForObject('CreditsColumn');
      await app.screenshot('03-about');
      const missing = app.logs.find((line) => line.includes('credits: cannot read'));
      if (missing) throw new Error(`the about panel has no credits: ${missing}`);
      await app.tap('HideAboutScreen');
      await app.waitForInactive('CreditsColumn');
    }],
    ['pick a sample photo', async (app) => {
      const from = app.mark();
      const [chooser] = await Promise.all([app.page.waitForFileChooser(), app.tap('HandleSelectPhoto')]);
      if (chooser.isMultiple()) throw new Error('the photo chooser offers several files at once');
      await chooser.accept([sample]);
      await app.waitForLog('Gallery: picked', from);
      await expectTitle(app, 'PHOTO PREVIEW', from);
    }],
    ['preview and a two-finger pinch', async (app) => {
      await app.waitForObject('previewContainer');
      const before = await app.waitForObject('userImage');
      await app.screenshot('04-preview');
      await app.pinch(centreOf(before), before.w * 0.25, before.w * 0.45, 500);
      const after = await app.waitForObject('userImage');
      if (!(after.w > before.w * 1.2)) {
        throw new Error(`the pinch left the photo ${before.w} -> ${after.w} px wide, expected it larger`);
      }
      await app.screenshot('05-preview-pinched');
    }],
    ['talk', async (app) => {
      let from = app.mark();
      await app.tap('GoToActivity');
      await expectTitle(app, 'PHOTO PLAY!', from);
      from = app.mark();
      await app.tap('TalkButton');
      await expectTitle(app, "LET'S TALK!", from);
      await app.waitForLog('prompt 1/5: Look at this photo!', from);
      await app.waitForObject('bottomPromptArea');
      await app.screenshot('06-talk');
    }],
    ['a prompt swipe', async (app) => {
      const area = await app.waitForObject('bottomPromptArea');
      const from = app.mark();
      await app.drag(pointIn(area, 0.75, 0.5), pointIn(area, 0.25, 0.5), 300);
      await app.waitForLog('prompt 2/5:', from);
      await app.screenshot('07-prompt-2');
    }],
    ['decorate', async (app) => {
      const from = app.mark();
      await app.tap('StickerButton');
      await app.tap('ConfirmChangeActivity');
      await expectTitle(app, "LET'S DECORATE!", from);
      await app.waitForObject('drawArea');
      await app.waitForObject('paintCanvas');
      await app.expectInactive('saveImageButton');
      await app.screenshot('08-decorate');
    }],
    ['a stroke', async (app) => {
      const canvas = await app.waitForObject('paintCanvas');
      await app.drag(pointIn(canvas, 0.15, 0.4), pointIn(canvas, 0.85, 0.6), 600);
      await app.waitForObject('saveImageButton');
      await app.screenshot('09-stroke');
    }],
    ['a sticker', async (app) => {
      await app.tap('ShowStickersMenu');
      await app.waitForObject('stickerCategoryMenu');
      await app.tap('DoStickerMode');
      await app.waitForObject('stickerPage1');
      const from = app.mark();
      await app.tap('crown');
      await app.waitForLog('prompt 1/3:', from);
      await app.waitForInactive('stickerMenu');
      await app.screenshot('10-sticker');
    }],
    ['save', async (app) => {
      await app.tap('saveImageButton');
      await app.waitForObject('saveImagePopup2');
      const from = app.mark();
      await app.tap('HandleSave_2');
      await app.waitForObject('saveImageSuccess');
      await app.waitForLog('saved: ', from);
      const offered = await app.waitForLog('[info] saved picture offered as ', from);
      const name = offered.slice(offered.indexOf(' as ') + 4).trim();
      await app.screenshot('11-saved');
      const deadline = Date.now() + 20000;
      while (!downloads.includes(name)) {
        app.throwOnFault();
        if (Date.now() > deadline) {
          throw new Error(`"${name}" was offered but no download of it completed (downloads: ${downloads.join(', ') || 'none'})`);
        }
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
      const kind = imageKind(await readFile(path.join(downloadFolder, name)));
      if (!kind) throw new Error(`the downloaded ${name} is neither PNG nor JPEG`);
      return `${name} (${kind})`;
    }],
    ['an offline copy', async (app) => {
      // The next visit runs with the server stopped, from what the service worker kept.
      await app.until('no service worker keeps the site', () =>
        app.page.evaluate(async () => {
          const registration = await navigator.serviceWorker.getRegistration();
          return !!registration?.active && !!(await caches.match('photoplay.wasm'));
        }), 60000);
    }],
  ];
}

const secondVisitSteps = [
  ['splash again', async (app) => {
    await app.screenshot('12-second-splash');
  }],
  ['start and skip', async (app) => {
    await app.tap('HandleStart', 30000);
    await app.tap('skipButton');
  }],
  ['the recent photo on the landing screen', async (app) => {
    await app.waitForObject('recentPhotos');
    await app.waitForObject('recentThumb');
    await app.screenshot('13-second-landing');
    const from = app.mark();
    await app.tap('recentThumb');
    await expectTitle(app, 'PHOTO PREVIEW', from);
    await app.waitForObject('userImage');
    await app.screenshot('14-second-preview');
  }],
];

async function runVisit(label, { chromium, profile, site, out }, steps, downloadFolder) {
  const browser = await launchChromium(chromium, profile);
  const report = { label, steps: [] };
  try {
    const downloads = downloadFolder ? await allowDownloads(browser, downloadFolder) : [];
    const [page] = await browser.pages();
    const app = await AppPage.open(page, site.url, out);
    const started = Date.now();
    const load = async () => {
      await page.goto(site.url, { waitUntil: 'load' });
      report.firstFrameMs = await app.waitForFirstFrame(firstFrameTimeoutMs);
    };
    for (const [name, run] of [['load', load], ...(typeof steps === 'function' ? steps(downloads) : steps)]) {
      const stepStart = Date.now();
      try {
        const note = await run(app);
        app.throwOnFault();
        report.steps.push({ name, seconds: (Date.now() - stepStart) / 1000, note: typeof note === 'string' ? note : '' });
        console.log(`  ok  ${label}: ${name}`);
      } catch (error) {
        const shot = await app.screenshot(`failed-${label.replace(/\W+/g, '-')}`).catch(() => null);
        error.message = `${label}: ${name}: ${error.message}${shot ? `\n  screenshot: ${shot}` : ''}`;
        throw error;
      }
    }
    report.seconds = (Date.now() - started) / 1000;
    report.renderer = app.logs.find((line) => line.includes('window: renderer')) ?? '';
    return report;
  } finally {
    await browser.close();
  }
}

export async function walk({ chromium, siteRoot, out, sample }) {
  await rm(out, { recursive: true, force: true });
  const profile = path.join(out, 'profile');
  const downloadFolder = path.join(out, 'downloads');
  await mkdir(downloadFolder, { recursive: true });
  const site = await serveStatic(siteRoot);
  let first;
  try {
    first = await runVisit('first visit', { chromium, profile, site, out },
      (downloads) => firstVisitSteps(sample, downloads, downloadFolder), downloadFolder);
  } finally {
    await site.close();
  }
  const second = await runVisit('second visit, offline', { chromium, profile, site, out }, secondVisitSteps, null);
  const screenshots = (await readdir(out)).filter((f) => f.endsWith('.png')).sort().map((f) => path.join(out, f));
  return { visits: [first, second], screenshots };
}
