// The browser build end to end: the page in PELLAMORE_WEB_PAGE, served here
// on 127.0.0.1, in headless Chromium driven by puppeteer-core (installed in
// PELLAMORE_WEB_TOOLS). What is checked is what the canvas shows.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launchChromium, servePage } from '../../web/PageDriver.mjs';

// The window's size in the shipped settings, and where the status panel lies in it.
const width = 800;
const height = 600;
const panel = { left: 12, top: 12, right: 228, bottom: 132 };
// The bar of hit points: a red no map tile has.
const isHitPointRed = (r, g, b) => r > 150 && g < 70 && b < 70;

let server;
let browser;
let page;
let url;
const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'pellamore-web-'));
const consoleLines = [];

// RGBA pixels of a PNG, decoded by the browser.
async function decodePng(bytes) {
    const decoded = await page.evaluate(async (base64) => {
        const blob = await (await fetch('data:image/png;base64,' + base64)).blob();
        const bitmap = await createImageBitmap(blob);
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
        let text = '';
        for (let i = 0; i < data.length; i += 0x8000)
            text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
        return { width: bitmap.width, height: bitmap.height, data: btoa(text) };
    }, Buffer.from(bytes).toString('base64'));
    return { width: decoded.width, height: decoded.height, data: Buffer.from(decoded.data, 'base64') };
}

async function canvasPixels() {
    const canvas = await page.$('#canvas');
    return decodePng(await canvas.screenshot());
}

function pixel(image, x, y) {
    const i = (y * image.width + x) * 4;
    return [image.data[i], image.data[i + 1], image.data[i + 2], image.data[i + 3]];
}

function countIn(image, box, predicate) {
    let count = 0;
    for (let y = box.top; y < box.bottom; ++y)
        for (let x = box.left; x < box.right; ++x)
            if (predicate(...pixel(image, x, y)))
                ++count;
    return count;
}

// The share of pixels in the box that differ between two pictures.
function changedShare(a, b, box) {
    let changed = 0;
    for (let y = box.top; y < box.bottom; ++y)
        for (let x = box.left; x < box.right; ++x) {
            const p = pixel(a, x, y);
            const q = pixel(b, x, y);
            if (Math.abs(p[0] - q[0]) + Math.abs(p[1] - q[1]) + Math.abs(p[2] - q[2]) > 24)
                ++changed;
        }
    return changed / ((box.right - box.left) * (box.bottom - box.top));
}

const pause = (ms) => new Promise((done) => setTimeout(done, ms));

async function press(key, holdMs = 80) {
    await page.keyboard.down(key);
    await pause(holdMs);
    await page.keyboard.up(key);
    // A pass or two to show the result.
    await pause(250);
}

before(async () => {
    ({ server, url } = await servePage(process.env.PELLAMORE_WEB_PAGE));
    browser = await launchChromium(process.env.PELLAMORE_WEB_TOOLS);
    const session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    page = await browser.newPage();
    page.on('console', (message) => consoleLines.push(message.text()));
    page.on('pageerror', (error) => consoleLines.push('page error: ' + error.message));
    // What the page's audio does: its context, and each sound started.
    await page.evaluateOnNewDocument(() => {
        window.soundsStarted = [];
        const start = AudioBufferSourceNode.prototype.start;
        AudioBufferSourceNode.prototype.start = function (...args) {
            window.soundsStarted.push({ loop: this.loop });
            return start.apply(this, args);
        };
        window.AudioContext = class extends window.AudioContext {
            constructor(...args) {
                super(...args);
                window.pageAudio = this;
            }
        };
    });
});

after(async () => {
    await browser?.close();
    server?.close();
    fs.rmSync(downloads, { recursive: true, force: true });
});

test('the page reaches the caption and draws the map and the status panel', async () => {
    await page.goto(url);
    await page.waitForFunction(() => document.title === 'Pellamore', { timeout: 30000 }).catch(() => {});
    assert.equal(await page.title(), 'Pellamore', 'console:\n' + consoleLines.join('\n'));
    assert.ok(consoleLines.some((line) => line.includes('World ready')), 'the console messages reach the browser');
    // The first frames after start-up.
    await pause(500);
    const shown = await canvasPixels();
    assert.deepEqual([shown.width, shown.height], [width, height]);
    assert.ok(countIn(shown, panel, isHitPointRed) > 500, 'the hit point bar is drawn in the panel');
    // The map: many colours below the panel, and little of the clear colour.
    const below = { left: 0, top: 200, right: width, bottom: height };
    const colours = new Set();
    for (let y = below.top; y < below.bottom; y += 3)
        for (let x = 0; x < width; x += 3)
            colours.add(pixel(shown, x, y).slice(0, 3).map((c) => c >> 3).join());
    assert.ok(colours.size > 200, `the map shows ${colours.size} colours`);
    const clear = countIn(shown, below, (r, g, b) => r === 64 && g === 110 && b === 0);
    assert.ok(clear < 0.1 * width * (height - 200), 'the map covers the clear colour');
});

test('holding an arrow key walks the hero and the view follows', async () => {
    const map = { left: 0, top: 150, right: width, bottom: height };
    const before = await canvasPixels();
    await pause(1000);
    const still = await canvasPixels();
    await press('ArrowRight', 1000);
    const walked = await canvasPixels();
    const stillShare = changedShare(before, still, map);
    const walkedShare = changedShare(still, walked, map);
    assert.ok(stillShare < 0.2, `${stillShare} of the map changed without a key`);
    assert.ok(walkedShare > 0.5, `${walkedShare} of the map changed while walking`);
});

test('tab hides the status panel and shows it again', async () => {
    await press('Tab');
    assert.ok(countIn(await canvasPixels(), panel, isHitPointRed) < 20, 'the panel is hidden');
    await press('Tab');
    assert.ok(countIn(await canvasPixels(), panel, isHitPointRed) > 500, 'the panel is shown again');
});

test('F12 offers the shown frame as a PNG download of the window size', async () => {
    const file = path.join(downloads, 'screenshot001.png');
    await press('F12');
    const shown = await canvasPixels();
    for (let waited = 0; !fs.existsSync(file) && waited < 10000; waited += 100)
        await pause(100);
    assert.ok(fs.existsSync(file), 'the screenshot was downloaded');
    const bytes = fs.readFileSync(file);
    assert.deepEqual([...bytes.subarray(0, 8)], [137, 80, 78, 71, 13, 10, 26, 10], 'it is a PNG');
    const saved = await decodePng(bytes);
    assert.deepEqual([saved.width, saved.height], [width, height]);
    assert.equal(countIn(saved, { left: 0, top: 0, right: width, bottom: height }, (r, g, b, a) => a !== 255), 0,
        'it is opaque');
    // The same picture the right way up: only the creatures moved since.
    const whole = { left: 0, top: 0, right: width, bottom: height };
    assert.ok(changedShare(saved, shown, whole) < 0.1, 'it shows the frame');
});

test('the page plays the ambience and the steps, and m mutes and unmutes it', async () => {
    assert.ok(consoleLines.some((line) => /^1: Sound: driver webaudio, \d+ Hz, 32-bit, 2 channels\.$/.test(line)),
        'console:\n' + consoleLines.join('\n'));
    const started = () => page.evaluate(() => window.soundsStarted.slice());
    assert.ok((await started()).some((sound) => sound.loop), 'the ambience loops');
    const effects = (await started()).filter((sound) => !sound.loop).length;
    await press('ArrowLeft', 1000);
    assert.ok((await started()).filter((sound) => !sound.loop).length > effects, 'walking sounds the steps');
    const state = () => page.evaluate(() => window.pageAudio.state);
    assert.equal(await state(), 'running');
    await press('m');
    assert.equal(await state(), 'suspended');
    assert.ok(consoleLines.includes('2: Sound muted.'));
    await press('m');
    assert.equal(await state(), 'running');
    assert.ok(consoleLines.includes('2: Sound unmuted.'));
});

test('without WebGL the page says so instead of staying blank', async () => {
    const bare = await browser.newPage();
    await bare.evaluateOnNewDocument(() => {
        HTMLCanvasElement.prototype.getContext = () => null;
    });
    const requested = [];
    bare.on('request', (request) => requested.push(new URL(request.url()).pathname));
    await bare.goto(url);
    await pause(500);
    const message = await bare.$eval('#message', (element) => element.textContent);
    assert.match(message, /needs WebGL/);
    assert.deepEqual(requested.filter((name) => /\.(js|wasm|data)$/.test(name)), [], 'the game is not loaded');
    await bare.close();
});
