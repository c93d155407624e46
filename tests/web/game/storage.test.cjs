// The page's storage and its offline copy: a browser that refuses to keep the page's data gets
// the save notice the desktop shows, and after a first visit the game opens with no network.
const test = require('node:test');
const assert = require('node:assert/strict');
const web = require('./browser.cjs');

let server, browser;
test.before(async () => {
  server = await web.serveSite();
  browser = await web.launch();
});
test.after(async () => {
  await browser?.close();
  server?.stop();
});

test('a browser that refuses the page its storage gets the save notice', async () => {
  const context = await browser.newContext(web.phone);
  // As a browser with storage blocked for the site answers.
  await context.addInitScript(() => {
    Object.defineProperty(window, 'indexedDB', {
      get: () => ({ open: () => { throw new DOMException('storage is blocked', 'SecurityError'); } }),
    });
  });
  const page = await context.newPage();
  await web.openGame(page, server.origin);
  const scene = await web.dump(page);
  assert.equal(scene.byPath.get('SaveNotice/Banner').activeInHierarchy, true);
  assert.match(scene.byPath.get('SaveNotice/Banner/Message').text,
    /the browser does not keep the data of this page/);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('after the first visit the game opens with no network', async () => {
  const context = await browser.newContext(web.phone);
  const page = await context.newPage();
  await web.openGame(page, server.origin);
  // The worker keeps the build when it is installed.
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const files = await (await fetch('files.json')).json();
    for (;;) {
      const names = await caches.keys();
      const cache = names.length ? await caches.open(names[names.length - 1]) : null;
      const kept = cache ? await Promise.all(files.files.map((f) => cache.match(f))) : [];
      if (kept.length && kept.every(Boolean)) return;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  });
  await context.setOffline(true);
  await page.reload();
  await page.evaluate(() => window.jigsaw.ready());
  await web.run(page, `await ${web.tile(2)}`);
  assert.deepEqual(page.errors, []);
  await context.close();
});
