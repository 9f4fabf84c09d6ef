/*
 * Copies the written file into a Blob and clicks a temporary download link; outside the browser
 * build it does nothing.
 */
#include "graphics/ScreenshotHandOver.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

// Revoking the URL waits ten seconds, because the click only starts the download.
EM_JS(void, offerDownload, (const char* path), {
    var name = UTF8ToString(path);
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([FS.readFile(name)], {type: 'image/png'}));
    link.download = name.split('/').pop();
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
});

void handOverScreenshot(const std::string& path)
{
    offerDownload(path.c_str());
}

#else

void handOverScreenshot(const std::string&) {}

#endif
