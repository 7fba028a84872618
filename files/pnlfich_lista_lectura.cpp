// How the file list reads a directory: the files that match the filters,
// each described by the caller inside a trapped region so that a damaged
// project file is listed as one that cannot be chosen, and the rows sorted
// with the selectable files first.
#include "files/pnlfich_lista_interno.h"
#include "files/pnlfich_recursos.h"
#include "files/rutas.h"
#include "files/versiones.h"
#include "support/check.h"
#include "support/message.h"
#include "support/text.h"

#include "platform/ambira.h"
#include "platform/fundal.h"
#include "platform/qzarbin.h"
#include "platform/qzardir.h"
#include "platform/qzarfich.h"
#include "platform/qzario.h"
#include "platform/qzarmsgs.h"
#include "platform/trapable.h"

#include <string>
#include <utility>
#include <vector>

// Turns a directory into the sorted rows of the file list, and offers the setters through which
// the caller's description function reports on a project. File records are enumerated first. One
// pnlfich_datos_obra_t per file then gathers what the header and the caller's function say, and a
// row is built from it while the file record is destroyed. The caller's function runs between the
// opening and closing of a trapped region, and a read error caught there becomes an unselectable
// row. With the rows complete, the flag and version columns are decided and the order is chosen,
// by name for the examples directory and by date elsewhere. The finished rows belong to whoever
// receives the array.
VK_MODULO(vk_modulo_pnlfich)

namespace {

VK_MESSAGE(msg_pnlfich_error_lectura, "pnlfich.msg", 468, 399574,
           {.es = u"Se ha producido un error durante la lectura del archivo.",
            .en = u"An error occurred while reading the file."})

using namespace vk::pnlfich;

/// The project data of one file, owned while it is read.
using DatosObra = vk::Owned<pnlfich_datos_obra_t*, &vk::destroy<pnlfich_datos_obra_t>>;

// The name kept here is the whole path given, not the bare file name, and it is what
// pnlfich_get_nombre_obra_datos_obra hands to the caller's function.
DatosObra crea_datos_obra(const std::u16string& path)
{
    DatosObra obra{vk::make<pnlfich_datos_obra_t>()};
    obra.get()->nombre_obra.reset(vk::copy_or_null(path.c_str()));
    return obra;
}

/// The stream made over a project file, freed however the read ends.
using Flujo = vk::Owned<qzarsave_flujo_t, &qzarsave_libera>;

/// The project file opened inside the trapped region, closed however the
/// read ends, so that a fault the region lets pass leaves no file open.
using FicheroAbierto = vk::Owned<FicheroLc_t*, &lc_fclose>;

/// Inside the trapped region: opens the file past its header, hands its data
/// to the caller, and takes the header's version when the caller set none.
WCHAR* pnlfich_lee_descripcion(const WCHAR* path, void* dato, pnlfich_obtener_descripcion_t obtener,
                               pnlfich_datos_obra_t* datos_obra)
{
    REQUIRE_TEXT_OR(obtener != nullptr, "(func_obtenerDescripcionDeFichero) != NULL", nullptr);
    vk::OwnedAnsi version, parche;
    uint16_t marca = 0;
    const FicheroAbierto fichero{qzarbin_abre_fichero_para_lectura_u(path, version.out(), parche.out(), &marca)};
    // A failed open is thrown as the error type a damaged read uses, so the trapped caller lists
    // the file as unselectable instead of dropping it.
    if (fichero == nullptr)
        throw qzarsave_error_t{"the project file cannot be opened"};
    WCHAR* descripcion = nullptr;
    {
        // The inner block frees the stream before the file under it is closed, and before the
        // header data is looked at.
        const Flujo flujo{qzarsave_registra_bin(fichero)};
        descripcion = obtener(dato, flujo, datos_obra);
    }
    // A version set by the caller's function wins over the header's. In that case the header mark
    // is not stored either, and marca_cabecera keeps its initial 0. Without a caller version the
    // mark is stored even if the header gave no version or patch text.
    if (datos_obra->con_version_parche != CIERTO) {
        if (version != nullptr && parche != nullptr) {
            const vk::Wide v{version}, p{parche};
            datos_obra->version_parche.reset(vk::copy_or_null(vk::versiones::con_parche(v.get(), p.get()).c_str()));
            datos_obra->con_version_parche = CIERTO;
        }
        datos_obra->marca_cabecera = marca;
    }
    return descripcion;
}

// Trappable reads are switched on before the region opens and switched off after it closes. There
// are three ways out, a normal end, a recognised error and a rethrow, and they all must close the
// region and reset the reads. A new exit from this function has to do the same, or later reads
// would run with the trappable setting still on.
WCHAR* pnlfich_lee_descripcion_trapada(const WCHAR* path, void* dato, pnlfich_obtener_descripcion_t obtener,
                                       pnlfich_datos_obra_t* datos_obra)
{
    qzario_set_lecturas_trapables();
    uint32_t estado = 0;
    ContextoTrapable_t* contexto = trapable_nousar_try_catch_INI(0, &estado);
    WCHAR* descripcion = nullptr;
    try {
        descripcion = pnlfich_lee_descripcion(path, dato, obtener, datos_obra);
    } catch (const qzarsave_error_t& fallo) {
        // An error that the region does not acknowledge as its own is not turned into a row. It
        // leaves as the catch-all below does, with the region closed first.
        if (trapable_nousar_ChequeaExcepcion(contexto, &fallo) != CIERTO) {
            trapable_nousar_try_catch_END(&contexto, 0, estado);
            qzario_reset_lecturas_trapables();
            throw;
        }
        trapable_nousar_try_catch_ERROR(contexto);
        qzario_cierra_ficheros_abierto_en_contexto_trapable();
        // Empty rather than null, because describe_fichero takes a null description as a file to
        // leave out, and a damaged file must stay in the list.
        descripcion = vk::copy_or_null(u"");
        // A caller that had already marked the file keeps its own reason:
        // the setter reports the second marking and leaves the text with us.
        WCHAR* motivo = vk::copy_or_null(nousar_msglocal_original_u(msg_pnlfich_error_lectura));
        pnlfich_set_es_obra_no_seleccionable(datos_obra, &motivo);
        // The setter empties motivo when it takes the text, so there is a text to free here only
        // when the setter refused it.
        vk::destroy_text(&motivo);
    } catch (...) {
        // Any other fault of the caller's function passes on, with the
        // region closed and trappable reads off again.
        trapable_nousar_try_catch_END(&contexto, 0, estado);
        qzario_reset_lecturas_trapables();
        throw;
    }
    trapable_nousar_try_catch_END(&contexto, 0, estado);
    qzario_reset_lecturas_trapables();
    return descripcion;
}

/// The description of a file as a listing reads it; nothing means the file
/// is left out.
bool describe_fichero(const std::u16string& path, void* dato, pnlfich_obtener_descripcion_t obtener,
                      pnlfich_datos_obra_t* datos_obra, vk::OwnedWide& descripcion)
{
    // Readability is tested before length and format, so an unreadable file keeps its place in the
    // list with an empty description instead of failing the next test. The same happens when there
    // is no description function; the file is then not opened and its data keep their defaults,
    // selectable and without a version.
    if (obtener == nullptr || qzdir_se_puede_leer_UNICODE(path.c_str()) != CIERTO) {
        descripcion.reset(vk::copy_or_null(u""));
        return true;
    }
    if (qzdir_longitud64_fichero_u(path.c_str()) == 0 || qzarbin_es_fichero_qzar_valido(path.c_str()) != CIERTO)
        return false;
    // The caller's function can drop a file by returning null. An empty text keeps it.
    descripcion.reset(pnlfich_lee_descripcion_trapada(path.c_str(), dato, obtener, datos_obra));
    return descripcion != nullptr;
}

// con_fecha becomes true only after a successful conversion, so readers must test it before using
// fecha.
void pon_fecha(const Fichero_t* fichero, i_datos_fichero_t* fila)
{
    if (qzarfich_tiene_fecha(fichero) != CIERTO)
        return;
    if (ctm_convierte_timet_a_fecha(qzarfich_fecha(fichero), &fila->fecha) == CIERTO)
        fila->con_fecha = true;
}

/// The row of one file, or null when the file is left out.
i_datos_fichero_t* pnlfich_lee_datos_fichero(const Fichero_t* fichero, void* dato,
                                             pnlfich_obtener_descripcion_t obtener)
{
    const std::u16string path = vk::rutas::locales().une(qzarfich_directorio_u(fichero), qzarfich_nombre_u(fichero));
    // Owned for the whole function, so the early returns below free it as well.
    const DatosObra obra = crea_datos_obra(path);
    vk::OwnedWide descripcion;
    if (!describe_fichero(path, dato, obtener, obra.get(), descripcion))
        return nullptr;
    pnlfich_datos_obra_t* d = obra.get();
    uint32_t indice_bandera = 0;
    if (d->con_pais == CIERTO) {
        // This check comes before the row is made, so its early return has no row to free. It also
        // keeps pais below 2^31, so adding 1 cannot wrap round to 0, the value for no flag.
        // Country 0 gives index 1, and country 33 gives index 34.
        REQUIRE_TEXT_OR(static_cast<int32_t>(d->pais) >= 0, "(int)pais >= 0", nullptr);
        indice_bandera = d->pais + 1;
    }
    auto* fila = vk::make<i_datos_fichero_t>();
    fila->nombre.reset(vk::copy_or_null(qzarfich_nombre_u(fichero)));
    fila->directorio.reset(vk::copy_or_null(qzarfich_directorio_u(fichero)));
    pon_fecha(fichero, fila);
    // The text passes from the local owner to the row's raw pointer, and the row's destructor
    // frees it from then on.
    fila->descripcion = descripcion.release();
    fila->marca_cabecera = d->marca_cabecera;
    // A row without a version gets an empty text, so the column and the version test have the same
    // case to deal with.
    fila->version.reset(vk::copy_or_null(
        d->con_version_parche == CIERTO && d->version_parche != nullptr ? d->version_parche.get() : u""));
    fila->indice_bandera = indice_bandera;
    fila->es_seleccionable = d->es_obra_seleccionable;
    fila->motivo_no_seleccionable.reset(vk::copy_or_null(d->mensaje_error_obra_seleccionable));
    return fila;
}

/// The file records of the directory: every file, or those of each pattern
/// in turn whose extension is the pattern's (the platform's search may give
/// "x.abcd" for "*.abc").
std::vector<Fichero_t*> pnlfich_enumera_ficheros_con_filtros(ArrCADENA_u filtros, const WCHAR* directorio,
                                                             qzbool con_fecha)
{
    std::vector<Fichero_t*> ficheros;
    // Moves the wanted records of one search into the vector and destroys the others together with
    // the array. A null pattern accepts all the records.
    const auto toma = [&](ArrPuntero array, const WCHAR* patron) {
        for (uint32_t i = 0; i < arr_NumElemsPuntero(array); ++i) {
            auto* f = static_cast<Fichero_t*>(arr_GetPunteroConTipo(array, i, vk_tipo_arr_ficheros));
            if (f == nullptr) {
                REPORT_TEXT("(fichero) != NULL");
                continue;
            }
            if (patron == nullptr || vk::rutas::iguales_sin_mayusculas(vk::rutas::extension(qzarfich_nombre_u(f)),
                                                                       vk::rutas::extension(patron)))
                ficheros.push_back(f);
            else
                qzarfich_destruirFichero_u(&f);
            // The slot is cleared whether the record was kept or destroyed. Otherwise destroying
            // the array below would reach records that the vector now holds, or ones already
            // freed.
            arr_SetPunteroConTipo(array, i, nullptr, vk_tipo_arr_ficheros);
        }
        qzarfich_destruyeFicheros(&array);
    };
    // No filter array means all files, whereas an array with no patterns in it is reported as an
    // error and yields nothing.
    if (filtros == nullptr) {
        toma(qzarfich_obtenerFicherosW(directorio, u"*.*", con_fecha), nullptr);
        return ficheros;
    }
    const uint32_t num_filtros = arr_NumElemsCADENA_u(filtros);
    REQUIRE_TEXT_OR(num_filtros > 0, "numFiltros > 0", ficheros);
    if (directorio != nullptr && std::u16string_view(directorio) == vk::rutas::ruta_nula)
        return ficheros;
    for (uint32_t i = 0; i < num_filtros; ++i)
        toma(qzarfich_obtenerFicherosW(directorio, arr_GetCADENA_u(filtros, i), con_fecha),
             arr_GetCADENA_u(filtros, i));
    return ficheros;
}

// A flag column is worth showing only if it tells rows apart, or if a flagged file cannot be
// chosen. Indices 5, 5, 5 on selectable rows give FALSO; 5, 0, 5 gives CIERTO at the second row;
// 5, 5 with one of them unselectable also gives CIERTO. front() is read only inside the loop, so
// an empty vector is harmless and gives FALSO.
qzbool pnlfich_hay_banderas_que_mostrar(const std::vector<i_datos_fichero_t*>& filas)
{
    for (const i_datos_fichero_t* f : filas) {
        if (f->indice_bandera != filas.front()->indice_bandera)
            return CIERTO;
        if (f->indice_bandera != 0 && f->es_seleccionable != CIERTO)
            return CIERTO;
    }
    return FALSO;
}

// One row with a version text is enough to call for the column.
qzbool pnlfich_hay_version_que_mostrar(const std::vector<i_datos_fichero_t*>& filas)
{
    for (const i_datos_fichero_t* f : filas)
        if (f->version != nullptr && f->version[0] != 0)
            return CIERTO;
    return FALSO;
}

// Negative when a goes first: a selectable and b not gives 0 - 1 = -1. Zero leaves the decision to
// the caller's next criterion.
int seleccionables_primero(const i_datos_fichero_t* a, const i_datos_fichero_t* b)
{
    const int sa = a->es_seleccionable == CIERTO ? 1 : 0;
    const int sb = b->es_seleccionable == CIERTO ? 1 : 0;
    return sb - sa;
}

// Fields go from the most to the least significant, so the first difference decides. The derived
// fields of tm, such as the weekday, play no part.
int compara_tm(const struct tm& a, const struct tm& b)
{
    const int campos_a[] = {a.tm_year, a.tm_mon, a.tm_mday, a.tm_hour, a.tm_min, a.tm_sec};
    const int campos_b[] = {b.tm_year, b.tm_mon, b.tm_mday, b.tm_hour, b.tm_min, b.tm_sec};
    for (size_t i = 0; i < std::size(campos_a); ++i)
        if (campos_a[i] != campos_b[i])
            return campos_a[i] < campos_b[i] ? -1 : 1;
    return 0;
}

/// A stable merge sort that only asks whether one row goes before another:
/// the date order leaves rows without a date level with everything, which
/// is no strict order for the standard sorts.
template <class T, class Compara>
void ordena(std::vector<T>& filas, Compara compara)
{
    // Works bottom up: runs of 1, 2, 4 and so on are merged in pairs into the auxiliary vector.
    // With 5 rows and ancho 2, the last run starts at 4 and both medio and fin are clipped to 5,
    // so its partner is empty and the row is just copied. With no rows or one, the outer loop does
    // not run.
    std::vector<T> auxiliar(filas.size());
    for (size_t ancho = 1; ancho < filas.size(); ancho *= 2) {
        for (size_t inicio = 0; inicio < filas.size(); inicio += 2 * ancho) {
            const size_t medio = std::min(inicio + ancho, filas.size());
            const size_t fin = std::min(inicio + 2 * ancho, filas.size());
            size_t i = inicio, j = medio, k = inicio;
            // The right-hand row is taken only when it goes strictly before the left-hand one.
            // Taking it on a tie would lose the stability of the sort.
            while (i < medio && j < fin)
                auxiliar[k++] = compara(filas[j], filas[i]) < 0 ? filas[j++] : filas[i++];
            while (i < medio)
                auxiliar[k++] = filas[i++];
            while (j < fin)
                auxiliar[k++] = filas[j++];
        }
        // After the swap filas holds the merged runs, and the old contents in auxiliar are
        // overwritten by the next pass.
        filas.swap(auxiliar);
    }
}

/// What the date order asks of a row, side by side for all rows, so that
/// sorting many of them does not go through every row's record at each
/// comparison. The date is packed so that its order is that of its fields.
struct ClaveFecha
{
    bool seleccionable = false;
    bool con_fecha = false;
    int64_t fecha = 0;
    // Borrowed: the key only points at the row, so copying or discarding keys frees nothing.
    i_datos_fichero_t* fila = nullptr;
};

// Each multiplier exceeds the largest value of the field added after it (month 0 to 11 under 16,
// day up to 31 under 32, seconds up to 60 under 64), so no field spills into the one above. For
// year 124, 31 January packs to (124 * 16 + 0) * 32 + 31 = 63519 and 1 February to (124 * 16 + 1)
// * 32 + 1 = 63521, before the time is added.
ClaveFecha clave_fecha(i_datos_fichero_t* f)
{
    const std::tm& t = f->fecha;
    int64_t fecha = t.tm_year;
    fecha = fecha * 16 + t.tm_mon;
    fecha = fecha * 32 + t.tm_mday;
    fecha = fecha * 32 + t.tm_hour;
    fecha = fecha * 64 + t.tm_min;
    fecha = fecha * 64 + t.tm_sec;
    return {f->es_seleccionable == CIERTO, f->con_fecha, fecha, f};
}

/// The date order of compara_fecha, on the keys.
int compara_clave_fecha(const ClaveFecha& a, const ClaveFecha& b)
{
    // This must keep giving the same answers as compara_fecha, which the rest of the list uses on
    // the rows themselves.
    if (a.seleccionable != b.seleccionable)
        return a.seleccionable ? -1 : 1;
    // Level does not carry over from row to row: an undated row is level with an old one and with
    // a new one, yet the new one goes before the old. The packed value of an undated row is
    // therefore never compared.
    if (!a.con_fecha || !b.con_fecha || a.fecha == b.fecha)
        return 0;
    return b.fecha < a.fecha ? -1 : 1;
}

// Sorts the keys and then writes the row pointers back in their order. The vector ends with the
// same pointers it began with, so ownership is unchanged.
void ordena_por_fecha(std::vector<i_datos_fichero_t*>& filas)
{
    std::vector<ClaveFecha> claves;
    claves.reserve(filas.size());
    for (i_datos_fichero_t* f : filas)
        claves.push_back(clave_fecha(f));
    ordena(claves, compara_clave_fecha);
    for (size_t i = 0; i < filas.size(); ++i)
        filas[i] = claves[i].fila;
}

} // namespace

i_datos_fichero_t::~i_datos_fichero_t()
{
    // The description is the row's only raw text, so it is freed by hand; the other texts go with
    // their owners.
    vk::destroy_text(&descripcion);
}

namespace vk::pnlfich {

int compara_nombre(const i_datos_fichero_t* a, const i_datos_fichero_t* b)
{
    if (const int s = seleccionables_primero(a, b))
        return s;
    return widestr_nousar_compara(a->nombre, b->nombre);
}

int compara_fecha(const i_datos_fichero_t* a, const i_datos_fichero_t* b)
{
    if (const int s = seleccionables_primero(a, b))
        return s;
    if (!a->con_fecha || !b->con_fecha)
        return 0;
    // The arguments are swapped to put the newest first: if a is later than b, comparing b with a
    // gives -1.
    return compara_tm(b->fecha, a->fecha);
}

// A null address or a null row is reported and nothing is destroyed.
void destruye_datos_fichero(void** datos_fichero)
{
    REQUIRE_TEXT_OR(datos_fichero != nullptr, "(datos_fichero) != NULL", );
    REQUIRE_TEXT_OR(*datos_fichero != nullptr, "(*datos_fichero) != NULL", );
    vk::destroy(reinterpret_cast<i_datos_fichero_t**>(datos_fichero));
}

ArrPuntero pnlfich_obtiene_ficheros_directorio(ArrCADENA_u filtros, const WCHAR* directorio, qzbool con_fecha,
                                               void* dato, pnlfich_obtener_descripcion_t obtener,
                                               qzbool* hay_banderas_que_mostrar, qzbool* hay_version_que_mostrar)
{
    // Made before the checks, so a failed check still returns an empty array and not null.
    ArrPuntero resultado = arr_CreaPunteroConTipo(0, tipo_fila_fichero);
    REQUIRE_TEXT_OR(hay_banderas_que_mostrar != nullptr, "(hay_banderas_que_mostrar) != NULL", resultado);
    REQUIRE_TEXT_OR(hay_version_que_mostrar != nullptr, "(hay_version_que_mostrar) != NULL", resultado);
    std::vector<Fichero_t*> ficheros = pnlfich_enumera_ficheros_con_filtros(filtros, directorio, con_fecha);
    std::vector<i_datos_fichero_t*> filas;
    // The row holds its own copies of the name and directory, so the file record can go at once,
    // whether or not it gave a row.
    for (Fichero_t*& f : ficheros) {
        if (i_datos_fichero_t* fila = pnlfich_lee_datos_fichero(f, dato, obtener))
            filas.push_back(fila);
        qzarfich_destruirFichero_u(&f);
    }
    *hay_banderas_que_mostrar = FALSO;
    *hay_version_que_mostrar = FALSO;
    if (!filas.empty()) {
        *hay_banderas_que_mostrar = pnlfich_hay_banderas_que_mostrar(filas);
        *hay_version_que_mostrar = pnlfich_hay_version_que_mostrar(filas);
        // When the flags are not worth showing, the indices are cleared too. Three rows with index
        // 5 all end with 0, so no row carries a flag that its list does not show.
        if (*hay_banderas_que_mostrar != CIERTO)
            for (i_datos_fichero_t* f : filas)
                f->indice_bandera = 0;
        // The examples directory is ordered by name and hides the version column unless ENPRUEBA
        // is defined. Only the column's flag changes; the rows keep their version texts.
        if (qzarbin_es_directorio_ejemplos(directorio) == CIERTO) {
            ordena(filas, compara_nombre);
            if (env_esta_definido_ENPRUEBA() != CIERTO)
                *hay_version_que_mostrar = FALSO;
        } else {
            ordena_por_fecha(filas);
        }
    }
    // The array receives the rows themselves, and its receiver must release them with
    // destruye_datos_fichero.
    for (i_datos_fichero_t* f : filas)
        arr_AppendPunteroConTipo(resultado, f, tipo_fila_fichero);
    return resultado;
}

} // namespace vk::pnlfich

// Fills two parallel arrays: the description at a position belongs to the file name at the same
// position. Both are created anew here, so whatever the output pointers held before is overwritten
// without being freed. Rows come in the order of the listing, and the owner frees them on return.
void pnlfich_dame_nombres_ficheros_obras_contenidos_en_un_directorio(const WCHAR* directorio, ArrCADENA_u filtros,
                                                                     ArrCADENA_u nombres, void* dato,
                                                                     pnlfich_obtener_descripcion_t obtener,
                                                                     ArrCADENA_u* nombres_ficheros,
                                                                     ArrCADENA_u* descripciones)
{
    REQUIRE_TEXT_OR(nombres_ficheros != nullptr, "(nombres_base_ficheros) != NULL", );
    REQUIRE_TEXT_OR(descripciones != nullptr, "(descripcion_ficheros) != NULL", );
    *nombres_ficheros = arr_CreaCADENA_u(0);
    *descripciones = arr_CreaCADENA_u(0);
    qzbool banderas = FALSO, version = FALSO;
    const vk::OwnedRecords<destruye_datos_fichero> filas{
        pnlfich_obtiene_ficheros_directorio(filtros, directorio, FALSO, dato, obtener, &banderas, &version)};
    for (uint32_t i = 0; i < arr_NumElemsPuntero(filas); ++i) {
        const auto* f = static_cast<const i_datos_fichero_t*>(arr_GetPunteroConTipo(filas, i, tipo_fila_fichero));
        // Files marked by the caller's function and those whose read failed are both skipped here.
        if (f->es_seleccionable != CIERTO)
            continue;
        // A null nombres sets no restriction. Otherwise a file passes only if its name without the
        // extension equals one of the entries, upper and lower case being the same. An empty array
        // therefore lets no file through.
        if (nombres != nullptr) {
            std::u16string_view base(f->nombre.get());
            base.remove_suffix(vk::rutas::extension(base).size());
            bool esta = false;
            for (uint32_t j = 0; j < arr_NumElemsCADENA_u(nombres) && !esta; ++j)
                esta = vk::rutas::iguales_sin_mayusculas(base, arr_GetCADENA_u(nombres, j));
            if (!esta)
                continue;
        }
        arr_AppendCADENA_u(*nombres_ficheros, f->nombre);
        arr_AppendCADENA_u(*descripciones, f->descripcion);
    }
}

// Describes one file by the same rules as a listing, and the caller owns the text returned. Null
// means a null path, a file a listing would leave out, or a null from the caller's function. An
// empty text can mean an unreadable file or a failed read; the reason for a failure is discarded
// with the project data.
WCHAR* pnlfich_obtenerDescripcionFichero(const WCHAR* path, void* dato, pnlfich_obtener_descripcion_t obtener)
{
    REQUIRE_NOT_NULL_OR(path, nullptr);
    const DatosObra obra = crea_datos_obra(path);
    vk::OwnedWide descripcion;
    describe_fichero(path, dato, obtener, obra.get(), descripcion);
    return descripcion.release();
}

// The text still belongs to the project data and lasts only as long as they do.
const WCHAR* pnlfich_get_nombre_obra_datos_obra(pnlfich_datos_obra_t* pnlfich_datos_obra)
{
    REQUIRE_NOT_NULL_OR(pnlfich_datos_obra, nullptr);
    return pnlfich_datos_obra->nombre_obra;
}

// Can be set once per file; a second call is reported and the first version stays. Raising
// con_version_parche is what stops pnlfich_lee_descripcion from putting the header's version in
// its place, so it is raised only after the text has passed its check.
void pnlfich_set_version_parche_datos_obra(pnlfich_datos_obra_t* pnlfich_datos_obra, const char* version_y_parche)
{
    REQUIRE_NOT_NULL(pnlfich_datos_obra);
    REQUIRE_TEXT_OR(pnlfich_datos_obra->con_version_parche == FALSO,
                    "pnlfich_datos_obra->con_version_parche == FALSO", );
    REQUIRE_NOT_NULL(version_y_parche);
    pnlfich_datos_obra->con_version_parche = CIERTO;
    pnlfich_datos_obra->version_parche.reset(glifora2_ANSI_a_UNICODE(version_y_parche));
}

// Also set once. The range is not checked here: a value that is negative as an int is caught when
// the row is built, and the file is then left out.
void pnlfich_set_pais_datos_obra(pnlfich_datos_obra_t* pnlfich_datos_obra, uint32_t pais)
{
    REQUIRE_NOT_NULL(pnlfich_datos_obra);
    REQUIRE_TEXT_OR(pnlfich_datos_obra->con_pais == FALSO, "pnlfich_datos_obra->con_pais == FALSO", );
    pnlfich_datos_obra->con_pais = CIERTO;
    pnlfich_datos_obra->pais = pais;
}

// Takes over the text in *mensaje and leaves null there. If a check fails, the text stays with the
// caller, who must still free it, so callers can release their pointer in both cases. A null text
// is accepted and marks the project unselectable without a reason.
void pnlfich_set_es_obra_no_seleccionable(pnlfich_datos_obra_t* pnlfich_datos_obra, WCHAR** mensaje)
{
    REQUIRE_NOT_NULL(pnlfich_datos_obra);
    REQUIRE_TEXT_OR(pnlfich_datos_obra->es_obra_seleccionable == CIERTO,
                    "pnlfich_datos_obra->es_obra_seleccionable == CIERTO", );
    REQUIRE_TEXT_OR(pnlfich_datos_obra->mensaje_error_obra_seleccionable == nullptr,
                    "pnlfich_datos_obra->mensaje_error_obra_seleccionable == NULL", );
    REQUIRE_NOT_NULL(mensaje);
    pnlfich_datos_obra->es_obra_seleccionable = FALSO;
    pnlfich_datos_obra->mensaje_error_obra_seleccionable.reset(std::exchange(*mensaje, nullptr));
}
