#include "TestSupport.h"

#include "graphics/Graphics.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

bool modelViewIsIdentity()
{
    GLfloat matrix[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
    for (int i = 0; i < 16; ++i)
        if (matrix[i] != (i % 5 == 0 ? 1.0f : 0.0f))
            return false;
    return true;
}

} // namespace

TEST(GraphicsCore, EveryFrameStartsAndEndsUntranslated)
{
    openTestWindow();
    Graphics& graphics = Graphics::instance();

    // A translation made between frames, as when the camera starts following
    // during start-up, does not carry into the next frame.
    graphics.translateView(-40, 25, 0);
    graphics.beginFrame();
    EXPECT_TRUE(modelViewIsIdentity());

    graphics.translateView(-40, 25, 0);
    EXPECT_FALSE(modelViewIsIdentity());
    EXPECT_EQ(graphics.viewOffset().x, -40);
    EXPECT_EQ(graphics.viewOffset().y, 25);
    graphics.endFrame();
    EXPECT_TRUE(modelViewIsIdentity());
}
