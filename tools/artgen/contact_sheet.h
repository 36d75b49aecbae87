// One picture showing every catalogue picture at its real size and magnified four times, each
// labelled with its key, for reviewing the art at a glance.
#pragma once

#include <QImage>

namespace artgen {

QImage renderContactSheet();

}  // namespace artgen
