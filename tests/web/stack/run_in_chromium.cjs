// Opens the stack check page in headless Chromium, served from its build folder, prints what
// the page prints, saves a screenshot of its canvas, and exits non-zero unless every check
// passed.
//   node run_in_chromium.cjs BUILD_DIR SCREENSHOT
// CommonJS, so that playwright-core is found through NODE_PATH, outside the clone.
const { readFile } = require('node:fs/promises');
const path = require('node:path');
const { chromium } = require('playwright-core');

async function main() {
  const [buildDir, screenshot] = process.argv.slice(2);
  const origin = 'http://stack.test';
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    // Chromium's own calls home are refused on a closed network, many at a time.
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run'],
  });
  let verdict = null;
  try {
    const page = await browser.newPage({ viewport: { width: 600, height: 1100 } });
    const done = new Promise((resolve) => {
      page.on('console', (message) => {
        const text = message.text();
        console.log(text);
        const match = /^stack: done, (\d+) failed$/.exec(text);
        if (match) resolve(Number(match[1]));
      });
      page.on('pageerror', (error) => {
        console.log(`page error: ${error.message}`);
        resolve(-1);
      });
    });
    await page.route(`${origin}/**`, async (route) => {
      const file = path.join(buildDir, path.normalize(new URL(route.request().url()).pathname));
      try {
        const body = await readFile(file);
        const contentType = types[path.extname(file)] ?? 'application/octet-stream';
        await route.fulfill({ body, contentType });
      } catch {
        await route.fulfill({ status: 404 });
      }
    });
    await page.goto(`${origin}/stack_check.html`);
    const timeout = new Promise((resolve) => setTimeout(() => resolve(-2), 60_000));
    verdict = await Promise.race([done, timeout]);
    if (verdict === -2) console.log('stack: no verdict within 60 s');
    await page.locator('canvas').screenshot({ path: screenshot });
  } finally {
    await browser.close();
  }
  process.exit(verdict === 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
