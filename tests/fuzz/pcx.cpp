// Paintbrush (PCX) files, which the host decodes itself, read as a picture
// from disk.
#include "tests/fuzz/fuzz.h"

#include "platform/velkit/imagen.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    vkfuzz::arranca(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamanyo)
{
    vkfuzz::comprueba_fichero_de_imagen(vk_tipo_imagen::pcx, ".pcx", datos, tamanyo);
    return 0;
}
