// Every test program starts the toolkit on Qt's offscreen platform.
#include "host/start.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    vk_host_arranca(&argc, argv, /*sin_pantalla=*/true);
    const int resultado = RUN_ALL_TESTS();
    vk_host_termina();
    return resultado;
}
