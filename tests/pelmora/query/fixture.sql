-- Hand-placed rows, loaded after assets/db/schema.sql, each showing one rule of the queries.

-- Nutrition tree: 1710 > 20 > 30. Products sit on each level to show that only level 3 counts.
INSERT INTO tbCategoria (cd_categoria, dc_categoria, cd_categoria_superior, fg_ativo) VALUES
    (1710, 'Enteral', NULL, 'S'),
    (1716, 'Dietas Especiais', NULL, 'S'),
    (1711, 'Categoria Inativa', NULL, 'N'),
    (99, 'Raiz Fora da Lista', NULL, 'S'),
    (1797, 'Id da Lista Sem Ser Raiz', 99, 'S'),
    (20, 'Nivel Dois', 1710, 'S'),
    (30, 'Nivel Tres', 20, 'S');

-- Brands: one active linked twice to the same product, one inactive, one without products.
INSERT INTO tbCategoria (cd_categoria, dc_categoria, cd_categoria_superior, fg_ativo) VALUES
    (98, 'Marcas', NULL, 'S'),
    (50, 'Marca Ativa', 98, 'S'),
    (51, 'Marca Inativa', 98, 'N'),
    (52, 'Marca Sem Produto', 98, 'S'),
    (53, 'Alta Marca', 98, 'S');

-- Recipe categories: 61 is inactive but has active recipes; 62 has only an inactive recipe.
INSERT INTO tbCategoria (cd_categoria, dc_categoria, cd_categoria_superior, fg_ativo, nm_imagem) VALUES
    (60, 'Sobremesas', NULL, 'S', 'sobremesas.jpg'),
    (61, 'Bebidas', NULL, 'N', 'bebidas.jpg'),
    (62, 'Lanches', NULL, 'S', NULL);

INSERT INTO tbProduto (cd_produto, nm_produto, dc_produto, dc_indicacao, qt_kcal_ml, qt_prot_ml,
                       qt_ml_total, nm_imagem, cd_categoria, fg_ativo) VALUES
    (1, 'Delta', '<p>Delta</p>', NULL, 1.5, 6.0, 1000, 'delta.jpg', 30, 'S'),
    (2, 'Beta', '<p>Beta</p>', '<p>Uso</p>', 1.0, 4.0, 1000, 'beta.jpg', 1710, 'S'),
    (3, 'Alfa', '<p>Alfa</p>', '<p>Uso</p>', 2, 9, 500, 'alfa.jpg', 20, 'S'),
    (4, 'Inativo', '<p>Inativo</p>', '<p>Uso</p>', 1.2, 5.0, 1000, 'inativo.jpg', 30, 'N'),
    (5, 'Gama Sem Categoria', '<p>Gama</p>', NULL, 1.3, 5.2, 1000, 'gama.jpg', NULL, 'S'),
    (6, 'Zeta Raiz', '<p>Zeta</p>', NULL, 1.25, 6.25, 1000, 'zeta.jpg', 99, 'S'),
    (7, 'Eta', '<p>Eta</p>', NULL, 1.0, 3.8, 1000, 'eta.jpg', 30, 'S'),
    -- Last by id and by link, first by name: the product lists must sort by name.
    (8, 'Capa', '<p>Capa</p>', NULL, 1.0, 4.0, 1000, 'capa.jpg', 30, 'S');

INSERT INTO tbCategoriaProduto (cd_categoria, cd_produto) VALUES
    (50, 1), (50, 1), (50, 4), (50, 7), (51, 2), (53, 3), (50, 8);

-- Situation 1 has calculator links only, 2 catalogue links only, 3 both, 4 none.
INSERT INTO tbSituacaoClinica (cd_situacao_clinica, dc_situacao_clinica) VALUES
    (1, 'Sepse'), (2, 'Queimadura'), (3, 'Anemia'), (4, 'Sem Vinculo');

INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (7, 1, 'C', 1), (1, 1, 'C', 2), (3, 1, 'C', 3),
    (5, 1, 'C', 4), (6, 1, 'C', 5), (4, 1, 'C', 0),
    (1, 3, 'C', 1),
    (2, 2, 'P', 0), (1, 2, 'P', 0), (4, 2, 'P', 0),
    (3, 3, 'P', 0);

INSERT INTO tbTipoReceita (cd_tipo_receita, nm_tipo_receita) VALUES
    (1, 'Doce'), (2, 'Salgada'), (3, 'Bebida');

INSERT INTO tbReceita (cd_receita, nm_receita, dc_ingredientes, dc_mododepreparo, dc_infoadicional,
                       nm_imagem, cd_categoria, cd_tipo_receita, fg_ativo) VALUES
    (1, 'Pudim', '<ul><li>Leite</li></ul>', 'Misture.
Leve ao forno.', 'Rende 4 porções.', 'pudim.jpg', 60, 1, 'S'),
    (2, 'Bolo', '<ul><li>Farinha</li></ul>', 'Asse.', NULL, '', 60, 1, 'S'),
    (3, 'Torta Salgada Inativa', '<ul><li>Queijo</li></ul>', 'Asse.', NULL, 'torta.jpg', 60, 2, 'N'),
    (4, 'Vitamina', '<ul><li>Fruta</li></ul>', 'Bata.', NULL, 'vitamina.jpg', 61, 3, 'S'),
    (5, 'Sanduiche Inativo', '<ul><li>Pão</li></ul>', 'Monte.', NULL, NULL, 62, 2, 'N'),
    (6, 'Caldo', '<ul><li>Legumes</li></ul>', 'Cozinhe.', NULL, 'caldo.jpg', 61, 2, 'S'),
    (7, 'Arroz Doce Inativo', '<ul><li>Arroz</li></ul>', 'Cozinhe.', NULL, NULL, 60, 1, 'N');
