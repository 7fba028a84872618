// Small helpers of the base libraries: colours, the system of units and the
// unit codes every edit speaks of.
#pragma once

#include "serixa.h"
#include "vk_types.h"

#include <ctime>
#include <vector>

/// Unit codes. A value is held in the metric unit of its code's basis (metres,
/// newtons, pascals, kilograms, degrees) and shown in the unit of the current
/// system.
namespace vk_unidad {
inline constexpr uint32_t metros = 0;            // m, ft
inline constexpr uint32_t centimetros = 1;       // cm, in
inline constexpr uint32_t milimetros = 2;        // mm, in
inline constexpr uint32_t kilonewtons = 3;       // kN, kip
inline constexpr uint32_t kilopascales = 4;      // kPa (kN/m²), psf
inline constexpr uint32_t metros_cuadrados = 5;  // m², ft²
inline constexpr uint32_t grados = 6;            // °, °
inline constexpr uint32_t kilogramos = 7;        // kg, lb
inline constexpr uint32_t kilonewtons_metro = 8; // kN·m, kip·ft
/// No unit: the value is shown as it is held.
inline constexpr uint32_t ninguna = 145;
} // namespace vk_unidad

/// The local date and time of `valor`, in seconds since 1970, written to
/// `*fecha`; FALSO, and `*fecha` left as it was, when it has none. The time
/// zone is the one last read (a listing of files reads it again).
qzbool ctm_convierte_timet_a_fecha(int64_t valor, struct tm* fecha);

/// 1 while values are shown in imperial units.
qzbool qzarconf_es_sistema_unidades_inglesas();
/// Switches the system of units (applications and tests).
void qzarconf_set_sistema_unidades_inglesas(qzbool inglesas);

/// The symbol of the unit in the current system, owned by the library; the
/// empty text for no unit and for an unknown code.
const WCHAR* cnv_strextunids(uint32_t unidad);
/// A held value as shown in the unit of the current system (`a_externo` 1),
/// or a shown value as held (0). No unit and unknown codes leave it alone.
double cnv_convierte(double valor, uint32_t unidad, qzbool a_externo);

/// The colour (0xRRGGBB) darkened by a negative `factor` (-0.25 takes a
/// quarter off every channel) or lightened towards white by a positive one;
/// the factor is clamped to -1 to 1.
uint32_t idcolor_color_rgba_modificado(uint32_t rgb, double factor);
/// The mix of two colours: `proporcion` 0 gives `rgb1`, 1 gives `rgb2`
/// (clamped to 0 to 1), channel by channel, rounded.
uint32_t idcolor_color_rgb_mezcla(uint32_t rgb1, uint32_t rgb2, double proporcion);

/// 1 when `texto` is a finite real number: blanks, an optional sign, digits
/// with a point or a comma for the decimals, an optional exponent, blanks.
qzbool num_EsNumeroReal_u(const WCHAR* texto);
/// 1 when `texto` is a whole number: blanks, an optional sign, digits, blanks.
qzbool num_EsNumeroEntero_u(const WCHAR* texto);
// Number tests and rounding.
/// `valor` rounded to the nearest multiple of `paso` (halves away from zero);
/// a step that is not above 0, or a value too large to have a multiple of
/// the step nearer than itself, gives the value back.
double _roundoff(double valor, double paso);
/// 1 when the value is 0 or above (-0 counts as 0).
qzbool parmgezero(double valor);
/// 1 when the value is not 0.
qzbool parmnotzero(double valor);

// The system of units.
/// Systems of units of the configuration.
namespace vk_sistema_unidades {
inline constexpr uint32_t internacional = 1;
inline constexpr uint32_t internacional_tecnico = 2;
inline constexpr uint32_t ingles = 3;
} // namespace vk_sistema_unidades
/// The configured system of units; ingles while imperial units are shown.
uint32_t qzarconf_Internacional_sistema_unidades();
/// Sets the configured system (one of vk_sistema_unidades); another value is
/// kept as it is, so that callers may be tested against it.
void qzarconf_set_Internacional_sistema_unidades(uint32_t sistema);
/// Lengths between metres and feet.
double magnitud_m_a_ft(double metros);
double magnitud_ft_a_m(double pies);
/// A new wide text (freed with widestr_nousar_destruye) of `valor` with
/// `decimales` decimals and a point; with `quita_ceros` 1 the trailing zeros
/// of the decimals, and a point left alone, go. Only unit code 145 (no unit)
/// is known here: any other is an internal error and gives null. The two
/// reserved values are 0.
WCHAR* convers_texto_ex(uint32_t reservado1, double valor, uint32_t unidad, uint32_t decimales, qzbool quita_ceros,
                        uint32_t reservado2);

// Text files of lines, in UTF-8 with LF line ends (CRLF and a leading byte
// order mark are also read).
/// A new array of the file's lines; a final line end adds no line. A file
/// that cannot be read gives an empty array (`reservado` is 0).
ArrCADENA_u lc_Lee_u_FicheroTxt_u(const WCHAR* ruta, uint32_t reservado);
/// Writes the lines, each ended by LF, through a temporary file renamed over
/// the old one, so that a failed write leaves the old contents; a link is
/// followed and the file keeps its permissions. 1 when written.
qzbool lc_Graba_Array_u_FicheroTxt_u(ArrCADENA_u lineas, const WCHAR* ruta);

// Portable data: values written as clipboard and file fields that read back
// the same whatever the locale (a point for the decimals, never a grouping).
/// A new wide text (freed with widestr_nousar_destruye) of `valor` with at
/// least `decimales` decimals, and as many more as it takes to read back as
/// exactly the same number.
WCHAR* datportap_cadena_dato_double(double valor, uint32_t decimales);
/// 1 when `texto` is a portable number: blanks, an optional sign, digits with
/// a point or a comma for the decimals, an optional exponent, blanks.
qzbool datportap_dato_es_double_u(const WCHAR* texto);
/// The number of a text that datportap_dato_es_double_u accepts; 0 for any
/// other.
double datportap_dato_double_u(const WCHAR* texto);
/// 1 when `texto` is a portable text field: not null, with no TAB and no
/// line end.
qzbool datportap_dato_es_cadena(const WCHAR* texto);

// The save stream: values written one after the other into bytes that an
// application keeps in its project files, and read back in the same order.
// Every item is a one-byte tag of its kind followed by its value, little
// endian; lengths are checked against what is left before anything is
// allocated. A read that finds the bytes ended, or another kind than asked
// for, throws qzarsave_error_t: the caller's trapped region catches it.

struct qzarsave_flujo_s;
using qzarsave_flujo_t = qzarsave_flujo_s*;

/// What a read throws when the stream is truncated or corrupt.
struct qzarsave_error_t
{
    const char* motivo;
};

/// A new empty stream to write into.
qzarsave_flujo_t qzarsave_crea_escritura();
/// A new stream reading a copy of `num_bytes` bytes.
qzarsave_flujo_t qzarsave_crea_lectura(const uint8_t* bytes, size_t num_bytes);
/// The bytes written so far, lent until the next write.
const uint8_t* qzarsave_bytes(qzarsave_flujo_t flujo, size_t* num_bytes);
/// Frees the stream and clears the pointer; tolerates null.
void qzarsave_libera(qzarsave_flujo_t* flujo);

void qzarsave_graba_uchar(uint8_t valor, qzarsave_flujo_t flujo);
void qzarsave_graba_ushort(uint16_t valor, qzarsave_flujo_t flujo);
void qzarsave_graba_ulong(uint32_t valor, qzarsave_flujo_t flujo);
/// A wide text (null is kept apart from the empty text).
void qzarsave_graba_cadena_u(const WCHAR* texto, qzarsave_flujo_t flujo);
/// A block of bytes with its length.
void qzarsave_graba_bytes(const uint8_t* bytes, size_t num_bytes, qzarsave_flujo_t flujo);
uint8_t qzarsave_lee_uchar(qzarsave_flujo_t flujo);
uint16_t qzarsave_lee_ushort(qzarsave_flujo_t flujo);
uint32_t qzarsave_lee_ulong(qzarsave_flujo_t flujo);
/// A new text (freed with widestr_nousar_destruye), or null as written.
WCHAR* qzarsave_lee_cadena_u(qzarsave_flujo_t flujo);
/// The bytes of a block, at most `maximo` of them (a longer one is corrupt).
std::vector<uint8_t> qzarsave_lee_bytes(qzarsave_flujo_t flujo, size_t maximo);

/// A record that may be missing: a presence mark, then the record written by
/// `graba` when `registro` is not null.
using qzarsave_func_graba_t = void (*)(const void* registro, qzarsave_flujo_t flujo);
using qzarsave_func_lee_t = void* (*)(qzarsave_flujo_t flujo);
void qzarsave_graba_estructura_opcional2(const void* registro, qzarsave_flujo_t flujo, qzarsave_func_graba_t graba);
/// The record read by `lee` (the caller's), or null when none was written.
void* qzarsave_lee_estructura_opcional2(qzarsave_flujo_t flujo, qzarsave_func_lee_t lee);

// The recent-files store: the last file or directory chosen under a pair of
// keys (an ANSI key and a wide second key, which may be empty), kept in the
// user's configuration directory. Each field of a dialog works on a registry
// of its own; writing one merges what it recorded into the store on disk, so
// that two registries written one after the other both keep their names.

/// The type tag of the registry's elements.
inline constexpr const char* vk_tipo_ultimo_fichero = "struct UltimoFicheroSeleccionado_t *";
/// A new registry holding the store as it is on disk (empty when there is
/// none or it cannot be read). Its elements are destroyed with
/// ultfichsel_destruye, then the array with arr_DestruyeEstructurasConTipo.
ArrPuntero ultfichsel_lee_todos_los_ultimos_ficheros_seleccionados();
/// 1 and, in `*ultimo`, a new text (freed with widestr_nousar_destruye) with
/// the name last recorded under the two keys, when there is one and a file
/// or directory of that name exists; 0 and null otherwise. A null second key
/// is the empty one.
qzbool ultfichsel_ultimo_fichero_seleccionado_si_existe(ArrPuntero registro, const char* clave, const WCHAR* clave2,
                                                        WCHAR** ultimo);
/// Records `ruta` as the last name under the two keys (the texts are copied).
void ultfichsel_registra_nombre_fichero(ArrPuntero registro, const char* clave, const WCHAR* clave2, const WCHAR* ruta);
/// Writes the names this registry recorded into the store on disk, over
/// what the store holds now, the most recent first; the store keeps at most
/// 200 names. 1 when the store was written.
qzbool ultfichsel_graba_todos_los_ultimos_ficheros_seleccionados(ArrPuntero registro);
/// Destroys one element of a registry and clears the pointer.
void ultfichsel_destruye(void** elemento);
