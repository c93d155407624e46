// Measures the browser game as a phone's player meets it, in headless Chromium (WebGL on
// SwiftShader, the CPU's renderer): what the first screen transfers (compressed, as served by
// scripts/web/serve.py), the time from navigation to the gallery, the memory the page holds,
// and the frame rate while a finger drags a piece across a 256-piece board.
//
//   node bench/web/measure.cjs   (after scripts/web.sh; NODE_PATH=tests/web/node_modules)
const web = require('../../tests/web/game/browser.cjs');

const picture = 2;
const runs = Number(process.env.RUNS || 5);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function firstScreen(browser, origin) {
  const context = await browser.newContext(web.phone);
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  await session.send('Network.enable');
  await session.send('Network.setCacheDisabled', { cacheDisabled: true });
  const sizes = new Map();
  const urls = new Map();
  session.on('Network.responseReceived', (e) => urls.set(e.requestId, e.response.url));
  session.on('Network.loadingFinished', (e) => sizes.set(e.requestId, e.encodedDataLength));
  const started = Date.now();
  await page.goto(`${origin}/jigsaw.html`);
  await page.evaluate(() => window.jigsaw.ready());
  await web.run(page, `await ${web.tile(picture)}`);
  const toGallery = Date.now() - started;
  const bytes = {};
  for (const [id, size] of sizes) {
    const name = new URL(urls.get(id) || 'http://x/other').pathname.split('/').pop();
    bytes[name] = (bytes[name] || 0) + size;
  }
  const memory = await page.evaluate(() => ({
    wasm: Module.HEAPU8.length,
    javascript: performance.memory ? performance.memory.usedJSHeapSize : 0,
  }));
  await context.close();
  return { toGallery, bytes, memory };
}

async function dragRate(browser, origin) {
  const context = await browser.newContext(web.phone);
  const page = await context.newPage();
  await web.openGame(page, origin, picture);
  await web.run(page, `click ${web.tile(picture)}\nwait 0.5`);
  await web.touchDrag(page, { x: 50, y: 516 }, { x: 385, y: 516 });
  await web.run(page, 'wait 0.3');
  const count = (await web.dump(page)).byPath.get('MenuCanvas/dificultPanel/PiecesCount').text;
  await web.run(page, 'click MenuCanvas/dificultPanel/StartButton\nwait 2');
  const board = await web.dump(page);
  const pieces = [...board.byPath.keys()].filter((p) => /^gameMenu\/Board\/[A-Z]{4}$/.test(p));
  const piece = board.byPath.get(pieces[pieces.length - 1]);
  const from = web.cssPoint(board, piece.position[0], piece.position[1]);
  const session = await context.newCDPSession(page);
  const point = (p) => [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  await page.evaluate(() => {
    window.measured = { frames: 0, start: performance.now() };
    const tick = () => { window.measured.frames++; if (!window.measured.stop) requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
  });
  const seconds = 4, steps = 240;
  const began = Date.now();
  for (let i = 1; i <= steps; ++i) {
    const angle = i / steps * Math.PI * 4;
    const at = { x: 195 + 120 * Math.cos(angle), y: 422 + 200 * Math.sin(angle) };
    await session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(at) });
    const due = began + i * seconds * 1000 / steps;
    const wait = due - Date.now();
    if (wait > 0) await new Promise((resolve) => setTimeout(resolve, wait));
  }
  const result = await page.evaluate(() => {
    window.measured.stop = true;
    return window.measured.frames / ((performance.now() - window.measured.start) / 1000);
  });
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await web.run(page, 'wait 0.5');
  const after = (await web.dump(page)).byPath.get(pieces[pieces.length - 1]).position;
  const moved = Math.hypot(after[0] - piece.position[0], after[1] - piece.position[1]) > 0.01;
  const renderer = await page.evaluate(() => {
    const gl = document.createElement('canvas').getContext('webgl');
    const info = gl.getExtension('WEBGL_debug_renderer_info');
    return info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : gl.getParameter(gl.RENDERER);
  });
  const memory = await page.evaluate(() => Module.HEAPU8.length);
  await context.close();
  return { pieces: Number(count), framesPerSecond: result, moved, renderer, memory };
}

(async () => {
  const server = await web.serveSite();
  const browser = await web.launch();
  try {
    const opens = [];
    for (let i = 0; i < runs; ++i) opens.push(await firstScreen(browser, server.origin));
    const last = opens[opens.length - 1];
    const first = ['jigsaw.html', 'jigsaw.js', 'jigsaw.wasm', 'jigsaw.data', 'jigsaw-data.js']
      .reduce((sum, name) => sum + (last.bytes[name] || 0), 0);
    console.log(`first screen: ${(first / 1e6).toFixed(2)} MB transferred`, last.bytes);
    console.log(`navigation to gallery: median ${median(opens.map((o) => o.toGallery))} ms of`,
      opens.map((o) => o.toGallery));
    console.log(`memory: wasm ${(last.memory.wasm / 1048576).toFixed(0)} MiB, JavaScript `
      + `${(last.memory.javascript / 1048576).toFixed(0)} MiB`);
    const drag = await dragRate(browser, server.origin);
    console.log(`dragging a piece of a ${drag.pieces}-piece board: `
      + `${drag.framesPerSecond.toFixed(1)} frames a second (the piece moved: ${drag.moved}; `
      + `WebGL on ${drag.renderer}); wasm memory then ${(drag.memory / 1048576).toFixed(0)} MiB`);
  } finally {
    await browser.close();
    server.stop();
  }
})();
