// The optional-image value read from a save stream, as an application reads
// it from its project file: the read gives a sound value (a damaged kind is
// reported and read as no image) or throws the stream's error, allocates
// nothing it does not hand over, and a value read is stored and read back
// the same.
#include "tests/fuzz/fuzz.h"

#include "vormika/imagnsel.h"

#include "platform/fundal.h"
#include "platform/qzarmem.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    vkfuzz::arranca(argc, argv);
    return 0;
}

namespace {

imagnsel_t* lee(const uint8_t* datos, size_t tamanyo)
{
    qzarsave_flujo_t flujo = qzarsave_crea_lectura(datos, tamanyo);
    imagnsel_t* valor = nullptr;
    try {
        valor = imagnsel_lee(flujo);
    } catch (const qzarsave_error_t&) {
    }
    qzarsave_libera(&flujo);
    return valor;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamanyo)
{
    const uint64_t bloques = qzarspy_bloques_vivos();
    imagnsel_t* valor = lee(datos, tamanyo);
    vkfuzz::toma_errores(); // a damaged version or kind is reported; the value is what counts
    if (valor != nullptr) {
        VKFUZZ_CHECK(valor->tipo <= imagnsel_tipo::usuario);
        VKFUZZ_CHECK(valor->tipo != imagnsel_tipo::usuario || valor->imagnfic != nullptr);
        qzarsave_flujo_t escrito = qzarsave_crea_escritura();
        imagnsel_graba(valor, escrito);
        size_t n = 0;
        const uint8_t* guardado = qzarsave_bytes(escrito, &n);
        imagnsel_t* otra = lee(guardado, n);
        VKFUZZ_CHECK(otra != nullptr);
        VKFUZZ_CHECK(imagnsel_iguales(valor, otra) == CIERTO);
        VKFUZZ_CHECK((otra->imagnfic != nullptr) == (valor->imagnfic != nullptr));
        qzarsave_libera(&escrito);
        imagnsel_destruye(&otra);
        imagnsel_destruye(&valor);
        VKFUZZ_CHECK(vkfuzz::sin_errores());
    }
    VKFUZZ_CHECK(qzarspy_bloques_vivos() == bloques);
    return 0;
}
