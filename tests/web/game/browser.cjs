// What the browser tests share: the game's site served on this machine (scripts/web/serve.py),
// Debian's Chromium driven by playwright-core in a phone's shape (390 x 844 CSS pixels at a
// device scale of 3, touch), and the game's own test hooks on the page (window.jigsaw).
const { spawn } = require('node:child_process');
const path = require('node:path');
const { chromium } = require('playwright-core');

const root = path.resolve(__dirname, '../../..');
const site = process.env.JIGSAW_WEB_SITE || path.join(root, 'build-web', 'site');
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true,
  isMobile: true };

// The site on a free port of the loopback address; resolves with its address and a stop().
function serveSite() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(root, 'scripts/web/serve.py'), site,
      '--port', '0', '--bind', '127.0.0.1'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    server.stdout.on('data', (chunk) => {
      const found = /(http:\/\/127\.0\.0\.1:\d+)\//.exec(String(chunk));
      if (found) resolve({ origin: found[1], stop: () => server.kill() });
    });
  });
}

function launch() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    // Chromium's own calls home are refused on a closed network, many at a time.
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run'],
  });
}

// Opens the game and resolves once the gallery's tile of `picture` is up; page errors fail
// the test that made them.
async function openGame(page, origin, picture = 2) {
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  page.errors = errors;
  await page.goto(`${origin}/jigsaw.html`);
  await page.evaluate(() => window.jigsaw.ready());
  await run(page, `await ${tile(picture)}\nwait 0.8`);
}

function tile(picture) {
  return `MenuCanvas/imgSelection/Viewport/contentPuzzle/${picture}/1`;
}

// Script lines as the desktop's --script takes them, run between frames.
function run(page, lines) {
  return page.evaluate((text) => window.jigsaw.run(text), lines);
}

// The scenes as the desktop's dump writes them, read as objects by path.
async function dump(page) {
  const scenes = JSON.parse(await page.evaluate(() => window.jigsaw.dump()));
  const byPath = new Map();
  for (const scene of scenes.scenes)
    for (const object of scene.objects) byPath.set(object.path, object);
  return { window: scenes.window, byPath };
}

// The board's pieces (gameMenu/Board/XXXX, named by their four sides) and where each belongs:
// "R" is the flat border side, so the letters tell the cell of a 3 x 3 board.
function boardPieces(scene) {
  const pieces = [];
  for (const [objectPath, object] of scene.byPath) {
    const found = /^gameMenu\/Board\/([A-Z]{4})$/.exec(objectPath);
    if (!found) continue;
    const name = found[1];
    const cell = (low, high) => (low === 'R' ? 0 : high === 'R' ? 2 : 1);
    const scale = object.localScale[0];
    pieces.push({ name, x: object.position[0], y: object.position[1], z: object.position[2],
      homeX: (cell(name[0], name[1]) - 1) * scale, homeY: (cell(name[3], name[2]) - 1) * scale });
  }
  return pieces;
}

// A board point (world units, the camera gameMenu at the origin) in the page's CSS pixels.
function cssPoint(scene, x, y) {
  const size = scene.byPath.get('gameMenu').camera.orthographicSize;
  const { width, height } = scene.window;
  const halfWidth = size * width / height;
  const pixelX = (x / halfWidth + 1) / 2 * width;
  const pixelY = height - (y / size + 1) / 2 * height;
  return { x: pixelX / phone.deviceScaleFactor, y: pixelY / phone.deviceScaleFactor };
}

// A finger on the screen, as the phone's touch screen reports it.
async function touchDrag(page, from, to, steps = 12) {
  const session = await page.context().newCDPSession(page);
  const point = (p) => [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  for (let i = 1; i <= steps; ++i) {
    const at = { x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps };
    await session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(at) });
    await page.evaluate(() => new Promise(requestAnimationFrame));
  }
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await session.detach();
}

// Two fingers moving apart from `middle` (or together, for a `to` below `from`): their distance
// from the middle goes from `from` to `to` CSS pixels, left and right of it.
async function touchPinch(page, middle, from, to, steps = 10) {
  const session = await page.context().newCDPSession(page);
  const points = (half) => [
    { x: middle.x - half, y: middle.y, id: 1, radiusX: 4, radiusY: 4, force: 1 },
    { x: middle.x + half, y: middle.y, id: 2, radiusX: 4, radiusY: 4, force: 1 }];
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points(from) });
  await page.evaluate(() => new Promise(requestAnimationFrame));
  for (let i = 1; i <= steps; ++i) {
    await session.send('Input.dispatchTouchEvent',
      { type: 'touchMove', touchPoints: points(from + (to - from) * i / steps) });
    await page.evaluate(() => new Promise(requestAnimationFrame));
  }
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await session.detach();
}

async function touchTap(page, at) {
  await page.touchscreen.tap(at.x, at.y);
}

// Waits until what the page wrote is in the browser's storage.
function storageKept(page) {
  return page.evaluate(() => window.jigsaw.kept());
}

module.exports = { phone, serveSite, launch, openGame, tile, run, dump, boardPieces, cssPoint,
  touchDrag, touchPinch, touchTap, storageKept };
