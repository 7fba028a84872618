// Recent directories: one file per application and language in the
// temporary configuration directory, most recent first. Registrations form a
// stack whose top entry holds the list in use, read once at registration;
// with none, the default application's file is read and written at each use.
#include "files/pnlfichaux_interno.h"
#include "support/check.h"
#include "support/memory.h"
#include "support/text.h"

#include "platform/fundal.h"
#include "platform/mensora.h"
#include "platform/qzardir.h"
#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"

VK_MODULO("pnlfichaux (VORMIKA.DLL)")

namespace {

// Takes the place of an application's id in the file name while nobody is registered.
constexpr const WCHAR* id_por_defecto = u"appqzar";
// The id comes first, then the language with at least two digits: "appqzar" with language 3 gives
// "recdir_appqzar_03", and with language 10 "recdir_appqzar_10".
constexpr const WCHAR* formato_nombre = u"recdir_%s_%02u";
constexpr const WCHAR* extension = u"txt";
// Only the low 16 bits of the language number reach the file name, so 0x1000A and 0x000A both give
// 10.
constexpr uint32_t mascara_idioma = 0xFFFF;

// One entry of the stack, owner of its three members. The path is worked out once, at
// registration, so a later change of language does not move the list to another file. The id is
// kept to check that the matching application unregisters.
struct pnlfichaux_registro_aplicacion_t
{
    vk::OwnedWide id_aplicacion;
    vk::OwnedWide ruta;
    vk::OwnedTexts directorios;
};

void destruye_aplicacion(void** elemento)
{
    vk::destroy(reinterpret_cast<pnlfichaux_registro_aplicacion_t**>(elemento));
}

struct pnlfichaux_registro_t
{
    vk::OwnedRecords<destruye_aplicacion> pila_regAps;
};

} // namespace

VK_TYPE_TAG(pnlfichaux_registro_aplicacion_t);

namespace {

// Null exactly while nobody is registered: the first registration creates it and the removal of
// the last entry destroys it. The functions below choose between the list in memory and the
// default file by this pointer alone.
pnlfichaux_registro_t* s_registro = nullptr;

// Creating the stack, appending to it and reading from it all take the tag from here, so they
// agree on the element type.
const char* tipo_aplicacion()
{
    return vk::type_tag<pnlfichaux_registro_aplicacion_t>::value;
}

// The language is asked for at each call, so the default application's file follows a change of
// language. The caller owns the path returned.
WCHAR* ruta_fichero(const WCHAR* id_aplicacion)
{
    const vk::OwnedWide nombre =
        vk::formatted(formato_nombre, id_aplicacion, static_cast<uint32_t>(msidioma_dame_idioma() & mascara_idioma));
    return fichconf_ruta_fichero_y_ext_dir_temporal(nombre, extension);
}

// A file that does not exist yet gives an empty list, not null. The caller owns the list.
ArrCADENA_u lee(const WCHAR* ruta)
{
    if (qzdir_existe_fichero_UNICODE(ruta) != CIERTO)
        return arr_CreaCADENA_u(0);
    return lc_Lee_u_FicheroTxt_u(ruta, 0);
}

// A path that cannot be written is skipped without a message; a registered application still keeps
// the new list in memory.
void graba(ArrCADENA_u lista, const WCHAR* ruta)
{
    if (qzdir_se_puede_escribir_UNICODE(ruta) == CIERTO)
        lc_Graba_Array_u_FicheroTxt_u(lista, ruta);
}

void pnlfichaux_elimina_directorios_inexistentes(ArrCADENA_u lista)
{
    // Going from the end down, a deletion shifts only entries already looked at. The test comes
    // before the decrement, so an empty list ends at once without the unsigned index wrapping.
    for (uint32_t i = arr_NumElemsCADENA_u(lista); i-- > 0;)
        if (qzdir_existe_directorio_UNICODE(arr_GetCADENA_u(lista, i)) != CIERTO)
            arr_BorrarCADENA_u(lista, i);
}

// Moves or adds the directory to the front without duplicating it. With A, B, C in the list, C
// gives C, A, B; A changes nothing; a new D gives D, A, B, C.
void pnlfichaux_inserta_directorio_reciente(const WCHAR* directorio, ArrCADENA_u lista)
{
    uint32_t indice = 0;
    if (arr_ExisteUnicaCADENA_u(lista, directorio, &indice) == CIERTO) {
        if (indice > 0) {
            arr_BorrarCADENA_u(lista, indice);
            arr_InsertarCADENA_u(lista, 0, directorio);
        }
    } else {
        arr_InsertarCADENA_u(lista, 0, directorio);
    }
    // The cut comes after the insertion, so the oldest entry is the one to go: 20 entries and a
    // new one make 21, and the last is dropped.
    arr_ReduceTamanyoCADENA_u(lista, pnlfichaux_max_ultimos_directorios);
}

// The caller must have checked that s_registro is not null. The entry returned still belongs to
// the stack.
pnlfichaux_registro_aplicacion_t* pnlfichaux_registro_aplicacion_actual()
{
    const uint32_t num_elems = arr_NumElemsPuntero(s_registro->pila_regAps);
    REQUIRE_OR(num_elems > 0, nullptr);
    auto* regAplic = static_cast<pnlfichaux_registro_aplicacion_t*>(
        arr_GetPunteroConTipo(s_registro->pila_regAps, num_elems - 1, tipo_aplicacion()));
    REQUIRE_NOT_NULL_OR(regAplic, nullptr);
    return regAplic;
}

} // namespace

// Puts the application on top of the stack, so its list becomes the one in use and the earlier
// ones wait below unchanged.
void pnlfichaux_registra_gestor_ultimos_directorios(const WCHAR* id_aplicacion)
{
    REQUIRE_NOT_NULL(id_aplicacion);
    if (s_registro == nullptr) {
        s_registro = vk::make<pnlfichaux_registro_t>();
        s_registro->pila_regAps.reset(arr_CreaPunteroConTipo(0, tipo_aplicacion()));
    }
    auto* regAplic = vk::make<pnlfichaux_registro_aplicacion_t>();
    regAplic->id_aplicacion.reset(vk::copy_or_null(id_aplicacion));
    regAplic->ruta.reset(ruta_fichero(id_aplicacion));
    regAplic->directorios.reset(lee(regAplic->ruta));
    arr_AppendPunteroConTipo(s_registro->pila_regAps, regAplic, tipo_aplicacion());
}

// Applications must unregister in the reverse order of registration. An id that is not the one on
// top leaves the stack untouched.
void pnlfichaux_desregistra_gestor_ultimos_directorios(const WCHAR* id_aplicacion)
{
    REQUIRE_NOT_NULL(id_aplicacion);
    REQUIRE_NOT_NULL(s_registro);
    const uint32_t num_elems = arr_NumElemsPuntero(s_registro->pila_regAps);
    REQUIRE(num_elems > 0);
    auto* regAplic = static_cast<pnlfichaux_registro_aplicacion_t*>(
        arr_GetPunteroConTipo(s_registro->pila_regAps, num_elems - 1, tipo_aplicacion()));
    REQUIRE_NOT_NULL(regAplic);
    REQUIRE_TEXT_OR(widestr_iguales(id_aplicacion, regAplic->id_aplicacion) == CIERTO,
                    "widestr_cadenas_iguales(id_aplicacion, regAplic->id_aplicacion) == CIERTO", );
    arr_BorrarPuntero(s_registro->pila_regAps, num_elems - 1);
    vk::destroy(&regAplic);
    // Without this the other functions would find a register with no entries instead of going back
    // to the default file.
    if (arr_NumElemsPuntero(s_registro->pila_regAps) == 0)
        vk::destroy(&s_registro);
}

namespace vk::pnlfichaux {

qzbool pnlfichaux_hay_gestor_ultimos_directorios()
{
    if (s_registro != nullptr) {
        REQUIRE_NOT_NULL_OR(s_registro->pila_regAps, CIERTO);
        const uint32_t num_aplics_registradas = arr_NumElemsPuntero(s_registro->pila_regAps);
        REQUIRE_OR(num_aplics_registradas > 0, CIERTO);
    }
    return CIERTO;
}

// The caller owns the result. With an application registered the missing directories are removed
// from a copy, so one that is only temporarily absent stays in the registered list until the next
// addition prunes it.
ArrCADENA_u pnlfichaux_dame_ultimos_directorios()
{
    ArrCADENA_u lista = nullptr;
    if (s_registro != nullptr) {
        pnlfichaux_registro_aplicacion_t* regAplic = pnlfichaux_registro_aplicacion_actual();
        lista = regAplic != nullptr ? arr_CopiaCADENA_u(regAplic->directorios) : arr_CreaCADENA_u(0);
    } else {
        const vk::OwnedWide ruta{ruta_fichero(id_por_defecto)};
        lista = lee(ruta);
    }
    pnlfichaux_elimina_directorios_inexistentes(lista);
    return lista;
}

void pnlfichaux_anade_ultimo_directorio(const WCHAR* ultimo_directorio)
{
    REQUIRE_NOT_NULL(ultimo_directorio);
    if (s_registro != nullptr) {
        pnlfichaux_registro_aplicacion_t* regAplic = pnlfichaux_registro_aplicacion_actual();
        if (regAplic == nullptr)
            return;
        // Pruning before inserting frees places: with 20 entries of which one has vanished, the
        // other 19 all stay beside the new one. The new directory itself is not tested for
        // existence.
        pnlfichaux_elimina_directorios_inexistentes(regAplic->directorios);
        pnlfichaux_inserta_directorio_reciente(ultimo_directorio, regAplic->directorios);
        graba(regAplic->directorios, regAplic->ruta);
        return;
    }
    // With nobody registered nothing is kept in memory, so each addition reads the file, changes
    // the list and writes it back.
    const vk::OwnedWide ruta{ruta_fichero(id_por_defecto)};
    const vk::OwnedTexts lista{lee(ruta)};
    pnlfichaux_elimina_directorios_inexistentes(lista);
    pnlfichaux_inserta_directorio_reciente(ultimo_directorio, lista);
    graba(lista, ruta);
}

} // namespace vk::pnlfichaux
