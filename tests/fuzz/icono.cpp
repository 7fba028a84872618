// Icon, cursor and bitmap files read as a picture from disk: the host's
// limits on what it decodes, and the record it keeps. The first byte chooses
// the kind.
#include "tests/fuzz/fuzz.h"

#include "platform/velkit/imagen.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    vkfuzz::arranca(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamanyo)
{
    struct Tipo
    {
        uint32_t tipo;
        const char* extension;
    };
    constexpr Tipo tipos[] = {
        {vk_tipo_imagen::ico, ".ico"},
        {vk_tipo_imagen::cur, ".cur"},
        {vk_tipo_imagen::bmp, ".bmp"},
    };
    if (tamanyo == 0)
        return 0;
    const Tipo& t = tipos[datos[0] % std::size(tipos)];
    vkfuzz::comprueba_fichero_de_imagen(t.tipo, t.extension, datos + 1, tamanyo - 1);
    return 0;
}
