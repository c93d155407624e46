// One tab plays at a time: the store is one file, and two tabs writing it in turn would each
// undo the other's progress. A second tab says so and offers to play there; the first then
// stops and says where the game went.
const test = require('node:test');
const assert = require('node:assert/strict');
const web = require('./browser.cjs');

const notice = () => {
  const box = document.getElementById('notice');
  return box.hidden ? null : box.querySelector('p').textContent;
};

test('a second tab waits for the player and takes the game over', async () => {
  const server = await web.serveSite();
  const browser = await web.launch();
  try {
    const context = await browser.newContext(web.phone);
    const first = await context.newPage();
    await web.openGame(first, server.origin);
    const second = await context.newPage();
    await second.goto(`${server.origin}/jigsaw.html`);
    await second.waitForFunction(notice);
    assert.equal(await second.evaluate(notice), 'The game is already open in another tab.');
    assert.equal(await first.evaluate(notice), null);

    await second.click('#notice button');
    await second.evaluate(() => window.jigsaw.ready());
    await first.waitForFunction(notice);
    assert.equal(await first.evaluate(notice), 'The game was opened in another tab.');
    await web.run(second, `await ${web.tile(2)}`);
  } finally {
    await browser.close();
    server.stop();
  }
});
