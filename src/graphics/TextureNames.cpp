/*
 * Pairs each OpenGL texture call with a running count, which deleting name 0 leaves as it is.
 */
#include "graphics/TextureNames.h"

#include <GL/gl.h>

namespace {

int live = 0;

} // namespace

unsigned int generateTexture()
{
    GLuint name = 0;
    glGenTextures(1, &name);
    ++live;
    return name;
}

void deleteTexture(unsigned int name)
{
    if (name == 0)
        return;
    const GLuint glName = name;
    glDeleteTextures(1, &glName);
    --live;
}

int liveTextureCount()
{
    return live;
}
