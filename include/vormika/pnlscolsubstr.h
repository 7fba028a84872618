// List columns over a value of a sub-structure: the row holds, at a byte
// offset, a pointer to a record, and the value lies at a second offset in
// that record.
#pragma once

#include "vormika/vormika.h"

#include "platform/velkit/lista.h"

/// Whether the cell of `fila` (the row record) may be edited.
using pnlscolsubstr_func_es_editable_t = qzbool (*)(void* fila);

/// An editable column of the wide text (WCHAR*, owned by the record) at
/// `offset_en_subestructura` of the record whose pointer lies at `offset` of
/// the row; sorted with letter case counting. `func_es_editable` may be null
/// (always editable). `flag1` and `flag2` are the list's editable and
/// sortable flags. The caller adds the column to its list, which owns it.
VORMIKA_API Columna_t*
pnlscolsubstr_nousar_columna_subestructura_stringu(pnlscolsubstr_func_es_editable_t func_es_editable,
                                                   const WCHAR* titulo, size_t offset, size_t offset_en_subestructura,
                                                   qzbool flag1, qzbool flag2);
/// The same over an unsigned 32-bit value, shown and typed as a whole number;
/// a typed real number is rounded, and one that is no number, or rounds
/// outside 0 to 4294967295, is refused and the old value stays.
VORMIKA_API Columna_t*
pnlscolsubstr_nousar_columna_subestructura_ulong(pnlscolsubstr_func_es_editable_t func_es_editable, const WCHAR* titulo,
                                                 size_t offset, size_t offset_en_subestructura, qzbool flag1,
                                                 qzbool flag2);
