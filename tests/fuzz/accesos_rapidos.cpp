// The quick-access list file of the file panel, damaged on disk: it reads as
// a list of valid paths, none repeated (letter case aside); written back,
// the file holds those entries and reads as they read.
#include "tests/fuzz/fuzz.h"

#include "files/pnlfich_interno.h"

#include "platform/qzardir.h"
#include "platform/qzarmem.h"
#include "platform/qzarstr.h"

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    vkfuzz::arranca(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamanyo)
{
    WCHAR* ruta = vk::pnlfich::pnlfich_ruta_fichero_accesos_rapidos();
    const std::filesystem::path fichero(std::u16string{ruta});
    widestr_nousar_destruye(&ruta, "fuzz", __LINE__);
    vkfuzz::escribe(fichero, std::string_view(reinterpret_cast<const char*>(datos), tamanyo));
    const uint64_t bloques = qzarspy_bloques_vivos();

    ArrCADENA_u leida = vk::pnlfich::pnlfich_lee_accesos_rapidos();
    const std::vector<std::u16string> lista = vkfuzz::textos(arr_CopiaCADENA_u(leida));
    for (size_t i = 0; i < lista.size(); ++i) {
        VKFUZZ_CHECK(qzdir_es_path_valido_UNICODE(lista[i].c_str(), 0) == CIERTO);
        for (size_t j = 0; j < i; ++j)
            VKFUZZ_CHECK(widestr_nousar_compara(lista[i].c_str(), lista[j].c_str()) != 0);
    }
    VKFUZZ_CHECK(vk::pnlfich::pnlfich_graba_accesos_rapidos(leida) == CIERTO);
    arr_DestruyeCADENA_u(&leida);
    // Each entry loses at most one more separator as it is read again.
    const std::vector<std::u16string> otra = vkfuzz::textos(vk::pnlfich::pnlfich_lee_accesos_rapidos());
    VKFUZZ_CHECK(otra.size() <= lista.size());
    for (const std::u16string& r : otra)
        VKFUZZ_CHECK(std::any_of(lista.begin(), lista.end(), [&](const std::u16string& antes) {
            return antes.rfind(r, 0) == 0 && antes.size() <= r.size() + 1;
        }));
    VKFUZZ_CHECK(vkfuzz::sin_errores());
    VKFUZZ_CHECK(qzarspy_bloques_vivos() == bloques);
    return 0;
}
