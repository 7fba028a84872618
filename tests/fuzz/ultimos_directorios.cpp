// The recent-directories file, damaged on disk: it reads as the existing
// directories it names (all of them: a file written otherwise may hold more
// than the twenty an addition keeps), and the next directory the user opens
// writes a good file again, with that directory first and twenty at most.
#include "tests/fuzz/fuzz.h"

#include "files/pnlfichaux_interno.h"

#include "platform/qzardir.h"
#include "platform/qzarmem.h"
#include "platform/qzarmsgs.h"

#include <algorithm>
#include <unistd.h>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    vkfuzz::arranca(argc, argv);
    msidioma_set_idioma(vk_idioma::ingles);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamanyo)
{
    const std::filesystem::path fichero =
        vkfuzz::carpeta() / "tmp" / ("vormika-" + std::to_string(::getuid())) / "recdir_appqzar_08.txt";
    vkfuzz::escribe(fichero, std::string_view(reinterpret_cast<const char*>(datos), tamanyo));
    const uint64_t bloques = qzarspy_bloques_vivos();

    const std::vector<std::u16string> lista = vkfuzz::textos(vk::pnlfichaux::pnlfichaux_dame_ultimos_directorios());
    for (const std::u16string& d : lista)
        VKFUZZ_CHECK(qzdir_existe_directorio_UNICODE(d.c_str()) == CIERTO);

    const std::u16string abierto = vkfuzz::wide(vkfuzz::carpeta());
    vk::pnlfichaux::pnlfichaux_anade_ultimo_directorio(abierto.c_str());
    const std::vector<std::u16string> despues = vkfuzz::textos(vk::pnlfichaux::pnlfichaux_dame_ultimos_directorios());
    VKFUZZ_CHECK(!despues.empty() && despues.front() == abierto);
    VKFUZZ_CHECK(despues.size() <= pnlfichaux_max_ultimos_directorios);
    const std::string escrito = vkfuzz::lee(fichero);
    VKFUZZ_CHECK(escrito.rfind(vkfuzz::carpeta().string() + "\n", 0) == 0);
    VKFUZZ_CHECK(std::count(escrito.begin(), escrito.end(), '\n') <= pnlfichaux_max_ultimos_directorios);
    VKFUZZ_CHECK(vkfuzz::sin_errores());
    VKFUZZ_CHECK(qzarspy_bloques_vivos() == bloques);
    return 0;
}
