// Localized messages and the current language.
//
// A message is fetched by filling its record on the stack through its
// builder: the texts are constants of the module that owns the message, so
// fetching allocates nothing and the returned text lives as long as that
// module.
#include "platform/qzarmsgs.h"

#include "host/base/interno.h"
#include "platform/mensora.h"
#include "support/check.h"

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>

VK_MODULO("qzarmsgs (host)")

namespace {

// The environment may choose the starting language, so that a test or a
// demonstration runs in another language without code.
uint32_t idioma_inicial()
{
    const char* valor = vk_host::entorno("VORMIKA_IDIOMA");
    if (valor == nullptr)
        return vk_idioma::ingles;
    uint32_t idioma = 0;
    const char* fin = valor + std::strlen(valor);
    const auto [resto, error] = std::from_chars(valor, fin, idioma);
    if (error != std::errc{} || resto != fin || idioma >= VK_NUM_IDIOMAS)
        return vk_idioma::ingles;
    return idioma;
}

std::atomic<uint32_t>& idioma_actual()
{
    static std::atomic<uint32_t> idioma{idioma_inicial()};
    return idioma;
}

} // namespace

const WCHAR* vk_host::texto_de_mensaje(vk_func_mensaje_t builder, uint32_t idioma)
{
    REQUIRE_OR(builder != nullptr, u"");
    if (idioma >= VK_NUM_IDIOMAS) {
        REPORT_TEXT("language slot < 41");
        idioma = vk_idioma::ingles;
    }
    registro_mensaje_t registro{};
    builder(&registro);
    const WCHAR* texto = registro.textos[idioma];
    REQUIRE_OR(texto != nullptr, u"");
    // The prefix must lie within the text; the terminator ends the scan.
    for (uint32_t i = 0; i < registro.longitud_prefijo; ++i)
        REQUIRE_OR(texto[i] != 0, u"");
    return texto + registro.longitud_prefijo;
}

const WCHAR* nousar_msglocal_original_u(vk_func_mensaje_t builder)
{
    return vk_host::texto_de_mensaje(builder, idioma_actual().load());
}

const WCHAR* nousar_original_u(vk_func_mensaje_t builder)
{
    return vk_host::texto_de_mensaje(builder, idioma_actual().load());
}

uint32_t msidioma_dame_idioma()
{
    return idioma_actual().load();
}

void msidioma_set_idioma(uint32_t idioma)
{
    REQUIRE(idioma < VK_NUM_IDIOMAS);
    idioma_actual().store(idioma);
}
