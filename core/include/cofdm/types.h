#pragma once

#include <cmath>
#include <string>

namespace cofdm {

// A constellation point, a time sample or a carrier's gain: real part, then
// imaginary part. The one complex type of the program, with the arithmetic
// the link needs.
struct ComplexPoint {
    double re = 0.0;
    double im = 0.0;

    constexpr ComplexPoint& operator+=(ComplexPoint other) {
        re += other.re;
        im += other.im;
        return *this;
    }
    constexpr ComplexPoint& operator-=(ComplexPoint other) {
        re -= other.re;
        im -= other.im;
        return *this;
    }
    constexpr bool operator==(const ComplexPoint&) const = default;
};

constexpr ComplexPoint operator+(ComplexPoint a, ComplexPoint b) {
    return a += b;
}
constexpr ComplexPoint operator-(ComplexPoint a, ComplexPoint b) {
    return a -= b;
}
constexpr ComplexPoint operator*(ComplexPoint a, ComplexPoint b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
constexpr ComplexPoint operator*(double s, ComplexPoint a) {
    return {s * a.re, s * a.im};
}
constexpr ComplexPoint conj(ComplexPoint a) {
    return {a.re, -a.im};
}
// |a|^2.
constexpr double norm(ComplexPoint a) {
    return a.re * a.re + a.im * a.im;
}
inline double abs(ComplexPoint a) {
    return std::hypot(a.re, a.im);
}
// a / b; b = 0 gives infinities or NaN, as a division does.
constexpr ComplexPoint operator/(ComplexPoint a, ComplexPoint b) {
    const double d = norm(b);
    return {(a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d};
}
// magnitude e^(i angle).
inline ComplexPoint polar(double magnitude, double angle) {
    return {magnitude * std::cos(angle), magnitude * std::sin(angle)};
}

// Four characters "0"/"1" naming a 16-QAM symbol, most significant bit first.
// In the constant mode it holds whatever the operator typed into the selector.
using BitString = std::string;

inline constexpr int kCarrierCount = 8;

} // namespace cofdm
