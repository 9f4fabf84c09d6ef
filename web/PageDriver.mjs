// What the browser test and the browser benchmark share: the page folder
// served on 127.0.0.1 as a plain static server would, and the installed
// Chromium, headless with its software GL, driven by puppeteer-core from the
// tools folder that tests/web/run.sh fills. Its audio plays without a key
// pressed first, as a page's does once the player has pressed one.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { createRequire } from 'node:module';

const contentTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

// Resolves to the server and the page's address once it listens.
export async function servePage(folder) {
    const root = path.resolve(folder);
    const server = http.createServer((request, response) => {
        const name = new URL(request.url, 'http://page').pathname;
        const file = path.join(root, path.normalize(name === '/' ? '/index.html' : name));
        fs.readFile(file, (error, bytes) => {
            if (error || !file.startsWith(root + path.sep)) {
                response.writeHead(404);
                response.end();
                return;
            }
            response.writeHead(200, { 'Content-Type': contentTypes[path.extname(file)] || 'application/octet-stream' });
            response.end(bytes);
        });
    });
    await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
    return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

export function launchChromium(toolsFolder) {
    const puppeteer = createRequire(path.join(path.resolve(toolsFolder), 'node_modules', '/'))('puppeteer-core');
    return puppeteer.launch({
        executablePath: process.env.PELLAMORE_CHROMIUM || '/usr/bin/chromium',
        headless: true,
        args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--window-size=1000,800',
            '--autoplay-policy=no-user-gesture-required'],
        defaultViewport: { width: 1000, height: 800 },
    });
}
