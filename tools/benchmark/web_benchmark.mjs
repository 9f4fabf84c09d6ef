// Opens the browser build in headless Chromium with its software GL and
// prints the page's download size (as sent and gzip-compressed), when the
// first frame was drawn and the caption shown after the page opened, and
// the frames per second with the view still and while the hero walks.
// A tool to run by hand after ./setup.sh web and the web test (which
// installs puppeteer-core); not a test:
//   node tools/benchmark/web_benchmark.mjs build-web build-web-cache/test-tools
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { launchChromium, servePage } from '../../web/PageDriver.mjs';

const [pageFolder = 'build-web', toolsFolder = 'build-web-cache/test-tools'] = process.argv.slice(2);
const measureMs = 5000;

let sent = 0;
let compressed = 0;
for (const name of fs.readdirSync(pageFolder)) {
    const bytes = fs.readFileSync(path.join(pageFolder, name));
    sent += bytes.length;
    compressed += zlib.gzipSync(bytes, { level: 9 }).length;
}
console.log(`download: ${(sent / 1e6).toFixed(2)} MB, ${(compressed / 1e6).toFixed(2)} MB gzip-compressed`);

const { server, url } = await servePage(pageFolder);
const browser = await launchChromium(toolsFolder);
const page = await browser.newPage();
// The game waits for one animation frame after each pass it drew, so the
// requests for frames are its passes.
await page.evaluateOnNewDocument(() => {
    window.passTimes = [];
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => {
        window.passTimes.push(performance.now());
        return request(callback);
    };
});
await page.goto(url);
await page.waitForFunction(() => document.title === 'Pellamore', { timeout: 30000, polling: 10 });
const captionMs = await page.evaluate(() => performance.now());
const firstFrameMs = await page.evaluate(async () => {
    while (window.passTimes.length === 0)
        await new Promise((done) => setTimeout(done, 10));
    return window.passTimes[0];
});
console.log(`caption after ${captionMs.toFixed(0)} ms, first frame after ${firstFrameMs.toFixed(0)} ms`);

async function framesPerSecond() {
    const start = await page.evaluate(() => window.passTimes.length);
    await new Promise((done) => setTimeout(done, measureMs));
    const end = await page.evaluate(() => window.passTimes.length);
    return ((end - start) * 1000) / measureMs;
}
await new Promise((done) => setTimeout(done, 1000));
console.log(`still: ${(await framesPerSecond()).toFixed(1)} frames per second`);
await page.keyboard.down('ArrowRight');
const walking = await framesPerSecond();
await page.keyboard.up('ArrowRight');
console.log(`walking: ${walking.toFixed(1)} frames per second`);
await browser.close();
server.close();
