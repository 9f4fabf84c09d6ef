#pragma once

// Every OpenGL texture the graphics code makes and frees goes through these
// two, so the number alive can be watched (a texture lost per changed text
// would make it climb for the whole run).
unsigned int generateTexture();
void deleteTexture(unsigned int name);
int liveTextureCount();
