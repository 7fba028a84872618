// The scientific-notation edit.
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/text.h"

#include "vormika/editmanexp.h"

#include "platform/qzarstr.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/receptor.h"

#include <charconv>
#include <string>

VK_MODULO("editmanexp (VORMIKA.DLL)")

struct editmanexp_t
{
    Componente_t* comp = nullptr;
    WCHAR* texto = nullptr;
    double* valor = nullptr;
    uint32_t decimales = 0;
    ~editmanexp_t() { widestr_nousar_destruye(&texto, vk_modulo, __LINE__); }
};
VK_TYPE_TAG(editmanexp_t);

namespace {

/// The standard print of "%.*e", whatever the process locale.
std::u16string cientifico(double valor, uint32_t decimales)
{
    char texto[64];
    const auto r = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::scientific,
                                 static_cast<int>(std::min<uint32_t>(decimales, 40)));
    const std::string escrito(texto, r.ec == std::errc{} ? r.ptr : texto);
    return std::u16string(escrito.begin(), escrito.end());
}

void lee_valor(Evento_t*, editmanexp_t* datos)
{
    *datos->valor = widestr_nousar_atof(comp_getTexto_u(datos->comp));
}

} // namespace

Componente_t* editmanexp_crea(const char* nombre, double* valor, uint32_t ancho, uint32_t decimales,
                              editmanexp_t** datos)
{
    REQUIRE_NOT_NULL_OR(valor, nullptr);
    auto* registro = vk::make<editmanexp_t>();
    registro->texto = vk::copy_or_empty(u"");
    registro->valor = valor;
    registro->decimales = decimales;
    registro->comp = edittext_getComp(nousar_edittext_creaConDato_u(nombre, &registro->texto, ancho));
    edittext_setAlinearDerecha(registro->comp);
    comp_setTexto_u(registro->comp, cientifico(*valor, decimales).c_str());
    vk::on_event<lee_valor>(registro->comp, vk_evento::aceptado, registro);
    vk::tie(registro->comp, registro);
    if (datos != nullptr)
        *datos = registro;
    return registro->comp;
}
