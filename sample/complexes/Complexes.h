#pragma once

#include "sample/model/Complex.h"

namespace plinth::sample {

std::vector<int> ComplexIds();

/// Null for an unknown id. A complex is made on first use, on any thread, and never changes.
const Complex* FindComplex(int id);

// Each fills a complex that has only its id.
void LayOutShowcase(Complex& complex);
void LayOutSmall(Complex& complex);
void LayOutSparse(Complex& complex);
void LayOutOddities(Complex& complex);
void LayOutLargest(Complex& complex);

}  // namespace plinth::sample
