// The quick-access list file.
#include "files/pnlfich_interno.h"
#include "files/rutas.h"
#include "support/check.h"
#include "support/text.h"

#include "platform/fundal.h"
#include "platform/qzardir.h"

#include <string>

VK_MODULO(vk_modulo_pnlfich)

namespace {

constexpr const WCHAR* nombre_fichero = u"quick_access_dir.txt";

/// Entries lose one trailing separator; those that are no valid path go.
void pnlfich_depura_rutas_accesos_rapidos(ArrCADENA_u lista)
{
    for (uint32_t i = arr_NumElemsCADENA_u(lista); i-- > 0;) {
        const std::u16string copia(vk::rutas::locales().sin_separador_final(arr_GetCADENA_u(lista, i)));
        if (qzdir_es_path_valido_UNICODE(copia.c_str(), 0) != CIERTO)
            arr_BorrarCADENA_u(lista, i);
        else
            arr_SetCADENA_u(lista, i, copia.c_str());
    }
}

/// An entry naming the same directory as an earlier one goes; the first stays.
void pnlfich_elimina_rutas_repetidas(ArrCADENA_u lista)
{
    for (uint32_t i = 1; i < arr_NumElemsCADENA_u(lista);) {
        bool repetida = false;
        for (uint32_t j = 0; j < i && !repetida; ++j)
            repetida = vk::rutas::locales().misma_ruta(arr_GetCADENA_u(lista, j), arr_GetCADENA_u(lista, i),
                                                       vk::rutas::existe_directorio);
        if (repetida)
            arr_BorrarCADENA_u(lista, i);
        else
            ++i;
    }
}

} // namespace

namespace vk::pnlfich {

WCHAR* pnlfich_ruta_fichero_accesos_rapidos()
{
    return fichconf_dame_ruta_fichero_en_directorio_configuracion(nombre_fichero);
}

ArrCADENA_u pnlfich_lee_accesos_rapidos()
{
    const vk::OwnedWide ruta{pnlfich_ruta_fichero_accesos_rapidos()};
    if (qzdir_existe_fichero_UNICODE(ruta) != CIERTO)
        return arr_CreaCADENA_u(0);
    ArrCADENA_u lista = lc_Lee_u_FicheroTxt_u(ruta, 0);
    pnlfich_depura_rutas_accesos_rapidos(lista);
    pnlfich_elimina_rutas_repetidas(lista);
    return lista;
}

qzbool pnlfich_graba_accesos_rapidos(ArrCADENA_u lista)
{
    REQUIRE_NOT_NULL_OR(lista, FALSO);
    const vk::OwnedWide ruta{pnlfich_ruta_fichero_accesos_rapidos()};
    return lc_Graba_Array_u_FicheroTxt_u(lista, ruta);
}

} // namespace vk::pnlfich
