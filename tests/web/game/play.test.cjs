// The browser game played as a phone's player plays it: real headless Chromium, a portrait
// phone's viewport with touch, the pieces dragged by a finger. The scene is read through
// window.jigsaw.dump(), as the desktop's dump writes it, and menus are gone through with the
// desktop's script lines (window.jigsaw.run).
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const web = require('./browser.cjs');

const shots = process.env.JIGSAW_WEB_SHOTS || path.resolve(__dirname, '../../../build-web/shots');
const picture = 2;
// The slider's handle in the new-puzzle panel of this viewport, and past its left end: 9 pieces.
const sliderHandle = { x: 50, y: 516 };
const sliderStart = { x: 5, y: 516 };

let server, browser;
test.before(async () => {
  fs.mkdirSync(shots, { recursive: true });
  server = await web.serveSite();
  browser = await web.launch();
});
test.after(async () => {
  await browser?.close();
  server?.stop();
});

async function newPhone(options = {}) {
  const context = await browser.newContext({ ...web.phone, ...options });
  return { context, page: await context.newPage() };
}

async function startNinePieces(page) {
  await web.run(page, `click ${web.tile(picture)}\nwait 0.5`);
  await web.touchDrag(page, sliderHandle, sliderStart);
  await web.run(page, 'wait 0.3');
  const panel = await web.dump(page);
  assert.equal(panel.byPath.get('MenuCanvas/dificultPanel/PiecesCount').text, '9');
  await web.run(page, 'click MenuCanvas/dificultPanel/StartButton\nwait 0.8');
  const board = await web.dump(page);
  const pieces = web.boardPieces(board);
  assert.equal(pieces.length, 9);
  return { board, pieces };
}

// Later pieces lie on top where scattered pieces overlap: the topmost go first.
async function placeByTouch(page, board, pieces) {
  for (const piece of [...pieces].reverse()) {
    await web.touchDrag(page, web.cssPoint(board, piece.x, piece.y),
      web.cssPoint(board, piece.homeX, piece.homeY));
    await web.run(page, 'wait 0.3');
  }
}

function field(scene, objectPath, key) {
  const object = scene.byPath.get(objectPath);
  assert.ok(object, `no ${objectPath} in the dump`);
  return object[key];
}

test('a 9-piece puzzle solved by touch is finished, and its best time and check mark stay '
  + 'after a reload', async () => {
  const { context, page } = await newPhone();
  await web.openGame(page, server.origin, picture);
  await page.screenshot({ path: path.join(shots, 'gallery.png') });
  const { board, pieces } = await startNinePieces(page);
  await page.screenshot({ path: path.join(shots, 'board.png') });
  await placeByTouch(page, board, pieces);
  await web.run(page, 'wait 2.2');

  const done = await web.dump(page);
  for (const piece of web.boardPieces(done)) {
    assert.ok(Math.abs(piece.x - piece.homeX) < 1e-3 && Math.abs(piece.y - piece.homeY) < 1e-3,
      `${piece.name} is at ${piece.x}, ${piece.y}`);
  }
  assert.equal(field(done, 'MenuCanvas/puzzleDoneMenu', 'activeInHierarchy'), true);
  const time = field(done, 'MenuCanvas/puzzleDoneMenu/Card/Time/Value', 'text');
  assert.match(time, /^00:00:\d\d$/);
  assert.equal(field(done, 'MenuCanvas/puzzleDoneMenu/Card/BestTime/Value', 'text'), time);
  assert.equal(field(done, 'MenuCanvas/puzzleDoneMenu/Card/WallpaperButton', 'activeSelf'), false,
    'a page cannot set the wallpaper');
  await page.screenshot({ path: path.join(shots, 'completion.png') });
  // Save hands the finished picture to the browser as a download.
  const [download] = await Promise.all([page.waitForEvent('download'),
    web.run(page, 'click MenuCanvas/puzzleDoneMenu/Card/SaveButton\nwait 0.3')]);
  assert.match(download.suggestedFilename(), /\.png$/);
  const png = fs.readFileSync(await download.path());
  assert.equal(png.subarray(1, 4).toString(), 'PNG');

  await web.storageKept(page);
  await page.reload();
  await page.evaluate(() => window.jigsaw.ready());
  await web.run(page, `await ${web.tile(picture)}\nwait 0.8`);
  const gallery = await web.dump(page);
  assert.equal(field(gallery, `${web.tile(picture)}/checkMark`, 'activeInHierarchy'), true);
  assert.equal(field(gallery, `${web.tile(picture)}/badge/Time`, 'text'), time);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a puzzle saved on the way out continues after a reload with the same pieces', async () => {
  const { context, page } = await newPhone();
  await web.openGame(page, server.origin, picture);
  // The browser's back button is the game's back key: it closes the panel, and the page stays.
  await web.run(page, `click ${web.tile(picture)}\nwait 0.5`);
  await page.evaluate(() => history.back());
  await web.run(page, 'wait 0.5');
  assert.equal(field(await web.dump(page), 'MenuCanvas/dificultPanel', 'activeInHierarchy'), false);
  assert.match(page.url(), /jigsaw\.html$/);
  const { board, pieces } = await startNinePieces(page);
  await placeByTouch(page, board, pieces.slice(-4));
  const left = web.boardPieces(await web.dump(page));
  await web.run(page, 'key Escape\nwait 0.5\n'
    + 'click gameMenu/GameCanvas/saveProgressPanel/Card/SaveButton\nwait 0.5');

  await web.storageKept(page);
  await page.reload();
  await page.evaluate(() => window.jigsaw.ready());
  await web.run(page, `await ${web.tile(picture)}\nwait 0.8\nclick ${web.tile(picture)}\nwait 0.3`);
  const offer = await web.dump(page);
  assert.equal(field(offer, 'MenuCanvas/continuePuzzleMenu', 'activeInHierarchy'), true);
  await web.run(page, 'click MenuCanvas/continuePuzzleMenu/Card/ContinueButton\nwait 0.8');
  const again = web.boardPieces(await web.dump(page));
  const placed = (list) => list.filter((p) => Math.abs(p.x - p.homeX) < 1e-3
    && Math.abs(p.y - p.homeY) < 1e-3).map((p) => p.name).sort();
  assert.equal(placed(left).length, 4);
  assert.deepEqual(placed(again), placed(left));
  // The loose pieces lie where they were left, to the four decimals the record keeps.
  for (const piece of again) {
    const before = left.find((p) => p.name === piece.name);
    assert.ok(Math.abs(piece.x - before.x) <= 1e-3 && Math.abs(piece.y - before.y) <= 1e-3,
      `${piece.name} moved from ${before.x}, ${before.y} to ${piece.x}, ${piece.y}`);
  }
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('two fingers spread apart zoom the board in, and the fit button shows the whole table '
  + 'again', async () => {
  const { context, page } = await newPhone();
  await web.openGame(page, server.origin, picture);
  await startNinePieces(page);
  const size = async () => field(await web.dump(page), 'gameMenu', 'camera').orthographicSize;
  const whole = await size();
  await web.touchPinch(page, { x: 195, y: 422 }, 30, 120);
  await web.run(page, 'wait 0.2');
  const near = await size();
  // On 9 pieces the view stops at about three pieces across the screen, well before 4 times.
  assert.ok(near < whole * 0.8, `the view's half height went from ${whole} to ${near}`);
  assert.equal(web.boardPieces(await web.dump(page)).length, 9);
  await page.screenshot({ path: path.join(shots, 'board-zoomed.png') });
  await web.run(page, 'click gameMenu/GameCanvas/TopBar/FitViewButton\nwait 0.2');
  assert.equal(await size(), whole);
  assert.deepEqual(page.errors, []);
  await context.close();
});
