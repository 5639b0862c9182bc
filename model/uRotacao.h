#pragma once

// A turn about a coordinate axis through the origin by a whole number of degrees,
// its cosine and sine worked out once for every point it turns. eixo: 0 X, 1 Y,
// other Z.
class TRotacao {
public:
    TRotacao(int eixo, int angulo);

    // Every new value is computed from the old ones.
    void Aplica(double& X, double& Y, double& Z) const {
        const double x = X, y = Y, z = Z;
        switch (eixo_) {
            case 0:
                Y = y * c_ - z * s_;
                Z = y * s_ + z * c_;
                break;
            case 1:
                X = x * c_ + z * s_;
                Z = -x * s_ + z * c_;
                break;
            default:
                X = x * c_ - y * s_;
                Y = x * s_ + y * c_;
                break;
        }
    }

private:
    int eixo_;
    double c_, s_;
};

// Turns (X, Y, Z) once (TRotacao).
void RotacionaCoordenadas(double& X, double& Y, double& Z, int eixo, int angulo);
