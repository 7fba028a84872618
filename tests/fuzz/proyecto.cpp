// The header of a project file: a damaged one is refused whole, with nothing
// left open or allocated; an accepted one gives a version and a patch that
// are texts of their own (or none), no longer than the file, and the data after it read
// or throw the stream's error.
#include "tests/fuzz/fuzz.h"

#include "platform/fundal.h"
#include "platform/qzarbin.h"
#include "platform/qzario.h"
#include "platform/qzarmem.h"
#include "platform/qzarstr.h"

#include <cstring>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    vkfuzz::arranca(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamanyo)
{
    const auto ruta = vkfuzz::carpeta() / "proyecto.obr";
    vkfuzz::escribe(ruta, std::string_view(reinterpret_cast<const char*>(datos), tamanyo));
    const std::u16string path = vkfuzz::wide(ruta);
    const uint64_t bloques = qzarspy_bloques_vivos();

    const qzbool valido = qzarbin_es_fichero_qzar_valido(path.c_str());
    char* version = nullptr;
    char* parche = nullptr;
    uint16_t marca = 0;
    FicheroLc_t* f = qzarbin_abre_fichero_para_lectura_u(path.c_str(), &version, &parche, &marca);
    VKFUZZ_CHECK((valido == CIERTO) == (f != nullptr));
    if (f == nullptr) {
        VKFUZZ_CHECK(version == nullptr && parche == nullptr);
    } else {
        VKFUZZ_CHECK(version == nullptr || std::strlen(version) <= tamanyo);
        VKFUZZ_CHECK(parche == nullptr || std::strlen(parche) <= tamanyo);
        qzarsave_flujo_t resto = qzarsave_registra_bin(f);
        try {
            for (;;) {
                WCHAR* texto = qzarsave_lee_cadena_u(resto);
                if (texto != nullptr)
                    widestr_nousar_destruye(&texto, "fuzz", __LINE__);
            }
        } catch (const qzarsave_error_t&) {
        }
        qzarsave_libera(&resto);
        lc_fclose(&f);
        for (char** texto : {&version, &parche})
            if (*texto != nullptr)
                qzarstr_destruye(texto);
    }
    VKFUZZ_CHECK(vkfuzz::sin_errores());
    VKFUZZ_CHECK(qzarspy_bloques_vivos() == bloques);
    return 0;
}
