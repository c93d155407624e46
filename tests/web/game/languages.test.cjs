// Languages in the browser: the first start speaks the browser's language (navigator.languages),
// and the chooser switches to Arabic; the gallery's screenshot shows it as the game draws it.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const web = require('./browser.cjs');

const root = path.resolve(__dirname, '../../..');
const shots = process.env.JIGSAW_WEB_SHOTS || path.join(root, 'build-web/shots');
const title = 'MenuCanvas/imgSelection/Header/Title';

// The gallery title's text in a language's catalogue.
function galleryTitle(code) {
  const catalogue = fs.readFileSync(path.join(root, 'assets/Languages', `local_${code}`), 'utf8');
  return /msgid "CHOOSE A PICTURE"\nmsgstr "([^"]*)"/.exec(catalogue)[1];
}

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

test('the first start speaks the language the browser asks for', async () => {
  const context = await browser.newContext({ ...web.phone, locale: 'de-AT' });
  const page = await context.newPage();
  await web.openGame(page, server.origin);
  assert.equal((await web.dump(page)).byPath.get(title).text, galleryTitle('de'));
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the chooser switches the gallery to Arabic', async () => {
  const context = await browser.newContext(web.phone);
  const page = await context.newPage();
  await web.openGame(page, server.origin);
  assert.equal((await web.dump(page)).byPath.get(title).text, galleryTitle('en'));
  await web.run(page, 'click MenuCanvas/downMenu/LanguageButton\nwait 0.5\n'
    + 'click MenuCanvas/languagePanel/Card/local_ar\nwait 0.5\nkey Escape\nwait 0.5');
  const gallery = await web.dump(page);
  assert.equal(gallery.byPath.get(title).text, galleryTitle('ar'));
  assert.equal(gallery.byPath.get('MenuCanvas/languagePanel').activeInHierarchy, false);
  await page.screenshot({ path: path.join(shots, 'gallery-arabic.png') });
  assert.deepEqual(page.errors, []);
  await context.close();
});
