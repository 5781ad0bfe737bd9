-- Pelmora content database: tables, keys and indexes.
-- Data lives in the numbered files of assets/db/content/, loaded after this file in name order.
-- Flags are one-letter texts: 'S' for active rows, 'N' for rows kept but never shown.
-- The builder checks every foreign key once all files are loaded, so data files may come in any order.

-- A tree of categories: nutrition categories (three levels, products on the third), brands
-- (linked to products through tbCategoriaProduto) and recipe categories.
CREATE TABLE tbCategoria (
    cd_categoria          INTEGER PRIMARY KEY,
    dc_categoria          TEXT    NOT NULL,
    cd_categoria_superior INTEGER REFERENCES tbCategoria (cd_categoria),
    fg_ativo              TEXT    NOT NULL DEFAULT 'S' CHECK (fg_ativo IN ('S', 'N')),
    nm_imagem             TEXT,
    CHECK (cd_categoria_superior IS NULL OR cd_categoria_superior <> cd_categoria)
) STRICT;
CREATE INDEX ixCategoriaSuperior ON tbCategoria (cd_categoria_superior);

-- One row per product. Densities are per mL (kcal/mL); protein is in grams per 100 mL.
CREATE TABLE tbProduto (
    cd_produto     INTEGER PRIMARY KEY,
    nm_produto     TEXT    NOT NULL,
    dc_produto     TEXT,
    dc_indicacao   TEXT,
    dc_conservacao TEXT,
    dc_info_nutri  TEXT,
    dc_modo_uso    TEXT,
    qt_kcal_ml     REAL    NOT NULL CHECK (qt_kcal_ml > 0),
    qt_prot_ml     REAL    NOT NULL CHECK (qt_prot_ml >= 0),
    qt_ml_total    REAL             CHECK (qt_ml_total IS NULL OR qt_ml_total > 0),
    nm_imagem      TEXT,
    cd_categoria   INTEGER REFERENCES tbCategoria (cd_categoria),
    fg_ativo       TEXT    NOT NULL DEFAULT 'S' CHECK (fg_ativo IN ('S', 'N'))
) STRICT;
CREATE INDEX ixProdutoCategoria ON tbProduto (cd_categoria);
CREATE INDEX ixProdutoNome ON tbProduto (nm_produto);

-- Links a brand category to its products. No unique key: the catalogue lists a product once per
-- link, so a repeated link is data, not a fault of the file.
CREATE TABLE tbCategoriaProduto (
    cd_categoria INTEGER NOT NULL REFERENCES tbCategoria (cd_categoria),
    cd_produto   INTEGER NOT NULL REFERENCES tbProduto (cd_produto)
) STRICT;
CREATE INDEX ixCategoriaProdutoCategoria ON tbCategoriaProduto (cd_categoria);
CREATE INDEX ixCategoriaProdutoProduto ON tbCategoriaProduto (cd_produto);

CREATE TABLE tbSituacaoClinica (
    cd_situacao_clinica INTEGER PRIMARY KEY,
    dc_situacao_clinica TEXT    NOT NULL
) STRICT;

-- 'C' links feed the calculator's lists (ordered by nu_ordem); 'P' links feed the catalogue.
CREATE TABLE tbProdutoSituacao (
    cd_produto          INTEGER NOT NULL REFERENCES tbProduto (cd_produto),
    cd_situacao_clinica INTEGER NOT NULL REFERENCES tbSituacaoClinica (cd_situacao_clinica),
    fg_tipo             TEXT    NOT NULL CHECK (fg_tipo IN ('C', 'P')),
    nu_ordem            INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (cd_situacao_clinica, fg_tipo, cd_produto)
) STRICT;
CREATE INDEX ixProdutoSituacaoProduto ON tbProdutoSituacao (cd_produto, fg_tipo);

CREATE TABLE tbTipoReceita (
    cd_tipo_receita INTEGER PRIMARY KEY,
    nm_tipo_receita TEXT    NOT NULL
) STRICT;

-- Preparation and additional information are plain text with line breaks; ingredients are HTML.
CREATE TABLE tbReceita (
    cd_receita       INTEGER PRIMARY KEY,
    nm_receita       TEXT    NOT NULL,
    dc_ingredientes  TEXT,
    dc_mododepreparo TEXT,
    dc_infoadicional TEXT,
    nm_imagem        TEXT,
    cd_categoria     INTEGER NOT NULL REFERENCES tbCategoria (cd_categoria),
    cd_tipo_receita  INTEGER NOT NULL REFERENCES tbTipoReceita (cd_tipo_receita),
    fg_ativo         TEXT    NOT NULL DEFAULT 'S' CHECK (fg_ativo IN ('S', 'N'))
) STRICT;
CREATE INDEX ixReceitaCategoriaTipo ON tbReceita (cd_categoria, cd_tipo_receita);
CREATE INDEX ixReceitaTipo ON tbReceita (cd_tipo_receita);
