// The text-file editor's load: any bytes in the file. The area shows the
// text up to the first zero byte, exactly (line ends and bytes that are not
// UTF-8 included); a file nobody edits is left as it was; one key typed at
// the end saves the text with that key after it; a file of 60000 bytes or
// more is reported and never written over.
#include "tests/fuzz/fuzz.h"

#include "vormika/pnledfic.h"

#include "platform/qzarmem.h"
#include "platform/velkit.h"

#include <Qt>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    vkfuzz::arranca(argc, argv);
    return 0;
}

namespace {

constexpr size_t tamanyo_maximo = 60000;

int16_t edita(const std::filesystem::path& ruta, const std::function<void(Dialogo_t*)>& accion)
{
    vkfuzz::al_abrir(accion);
    return pnledfic_editarFicheroConErrores(nullptr, u"Fichero", 0, 0, ruta.c_str(), nullptr, nullptr, FALSO);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamanyo)
{
    const std::string bytes(reinterpret_cast<const char*>(datos), tamanyo);
    const bool admitido = tamanyo < tamanyo_maximo;
    const std::string texto = admitido ? bytes.substr(0, bytes.find('\0')) : std::string();
    const auto ruta = vkfuzz::carpeta() / "fichero.txt";
    vkfuzz::escribe(ruta, bytes);
    const uint64_t bloques = qzarspy_bloques_vivos();

    edita(ruta, [&](Dialogo_t* d) {
        Componente_t* area = vkfuzz::busca(d, "edit");
        VKFUZZ_CHECK(area != nullptr);
        VKFUZZ_CHECK(comp_getTexto(area) == texto);
    });
    VKFUZZ_CHECK(vkfuzz::lee(ruta) == bytes);
    VKFUZZ_CHECK((vkfuzz::toma_errores() == 0) == admitido);

    edita(ruta, [&](Dialogo_t* d) {
        Componente_t* area = vkfuzz::busca(d, "edit");
        vkfuzz::tecla(area, Qt::Key_End, Qt::ControlModifier);
        vkfuzz::tecla(area, Qt::Key_X, 0, u"x");
    });
    vkfuzz::toma_errores();
    // A text with carriage returns is saved with the line ends the area
    // chooses for it, which the tests of the editor look at.
    if (!admitido)
        VKFUZZ_CHECK(vkfuzz::lee(ruta) == bytes);
    else if (texto.find('\r') == std::string::npos)
        VKFUZZ_CHECK(vkfuzz::lee(ruta) == texto + "x");
    VKFUZZ_CHECK(qzarspy_bloques_vivos() == bloques);
    return 0;
}
