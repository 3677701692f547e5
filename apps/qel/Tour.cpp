#include "qel/Tour.h"

namespace qelapp {

Tour::Tour(std::uint32_t seed) : m_seed(seed) {}
Tour::~Tour() = default;

void Tour::Tick() {
    (void)m_seed;
    m_step = Step::Done;
}

}  // namespace qelapp
